#pragma once

// The structural text of a parse error that ended a file's parse, as the ctags command reports
// it: the error's kind, position, unexpected item and expected items (or messages) written out
// as records, e.g.
// TrivialError (SourcePos {sourceName = "./a.vhd", sourceLine = Pos 3, sourceColumn = Pos 14} :| [])
// (Just (Tokens ('x' :| ""))) (fromList [Tokens (';' :| "")])

#include <string>

#include "parser/kernel/error.h"

namespace corvane::app {

std::string parseErrorText(const std::string& sourceName, const parser::ParseError& error);

}  // namespace corvane::app

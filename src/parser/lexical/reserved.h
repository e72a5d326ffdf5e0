#pragma once

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// One reserved word, in any letter case (full case folding), as a whole word, followed by the
// space consumer. A mismatch fails empty at the current position with the input chunk as
// unexpected and the keyword expected; a keyword followed by an identifier character fails empty
// with the error placed after the keyword, that character unexpected and nothing expected.
// The space consumer runs outside the backtracking, so an unclosed block comment is a consumed error.
Outcome reserved(Parser& p, const Token& keyword);

}  // namespace corvane::parser

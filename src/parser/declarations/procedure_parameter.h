#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// One declaration of a procedure's parameter list: ["signal" | "variable" | "constant" |
// "file"] identifiers ":" [mode] subtype indication [":=" expression]; the class applies to all
// names. Fails empty only where neither a class word nor an identifier begins.
// Needs the parser's arena.
Outcome parseProcedureParameter(Parser& p, syntax::ProcedurePort& out);

}  // namespace corvane::parser

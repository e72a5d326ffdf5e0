#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// A procedure call without its ";": the procedure name (one identifier, or several joined by "."),
// located, then optionally "(" association list ")". Without parentheses the arguments are the
// empty list. Fails without consuming only when no name begins here.
Outcome parseProcedureCall(Parser& p, syntax::ProcedureCall& out);

}  // namespace corvane::parser

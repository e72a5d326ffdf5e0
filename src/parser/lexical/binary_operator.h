#pragma once

#include "parser/kernel/parser.h"
#include "syntax/operators.h"

namespace corvane::parser {

// The binary operator after an operand, with its precedence, and the white space after it: a
// word operator ("and", "mod", ...) or else a symbolic one ("+", "<=", "?/=", ...). Fails empty
// wherever no operator stands (the expression ends there); "=>" is no operator, nor, in a PSL
// condition, "->", "<->" and "&&".
Outcome parseBinaryOperator(Parser& p, syntax::BinaryOperator& op);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// A whole expression: operands (an optional prefix operator and a primary) joined by binary
// operators, folded by precedence into UnOp and BinOp nodes; equal precedences group to the
// left, and a prefix operator takes into its operand the binary operators that bind tighter than
// itself. Fails without consuming when no operand begins here; after the first token every
// failure is a consumed one. Hands on the hints of the last primary and of the binary operator
// that did not follow it. Deep nesting fails with the message "nesting too deep".
Outcome parseExpression(Parser& p, const syntax::Expression*& out);

// The same, but ending before a relational or logical operator, which is left to what follows: a
// bound of a range.
Outcome parseSimpleExpression(Parser& p, const syntax::Expression*& out);

// Whether `e`, read as a whole expression, is a simple one: neither a relation nor a logical
// expression (parenthesised ones are aggregates), nor "??" and its primary.
bool isSimpleExpression(const syntax::Expression& e);

// "(" and the white space after it, then one expression; the ")" is left to the caller.
// Fails empty only when no "(" stands here.
Outcome parseOpenParenExpression(Parser& p, const syntax::Expression*& out);

}  // namespace corvane::parser

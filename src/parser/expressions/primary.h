#pragma once

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// The operand of an expression, under the label "term". Tried in this order, each only when the
// ones before failed without consuming: a parenthesised aggregate (which is also every
// parenthesised expression), a based literal, a bit-string literal, a decimal literal (both numbers
// with an optional unit name), "null", a name (with the qualified expression that may follow it)
// and an allocator. Never succeeds without consuming; a form that fails after consuming ends it.
Outcome parsePrimary(Parser& p, const syntax::Expression*& out);

}  // namespace corvane::parser

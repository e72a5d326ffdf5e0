#pragma once

#include <vector>

#include "parser/kernel/small_vector.h"
#include "parser/kernel/parser.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// One element association of an aggregate or qualified expression: an expression alone
// (positional), choices joined by "|" then "=>" and the value, or "others" "=>" and the value.
// A choice is an expression, a range (expression "to"/"downto" expression) or, after a "|",
// "others". The leading expression is read once; what follows it decides its role. A chain of
// choices that ends without "=>" ("a | b" before "," or ")") makes its last expression the value.
// Fails without consuming only when neither an expression nor "others" begins here.
Outcome parseElementAssociation(Parser& p, syntax::ElementAssociation& out);

// Everything after the leading expression of an element association. Never fails without
// consuming: when neither a direction, "|" nor "=>" follows, the association is positional and
// "to", "downto", "|" and "=>" are handed on as hints.
Outcome continueElementAssociation(Parser& p, const syntax::Expression* leading, syntax::ElementAssociation& out);

// One or more element associations separated by ",".
Outcome parseElementAssociations(Parser& p, SmallVector<syntax::ElementAssociation>& out);

// "(" and the white space after it, then one or more element associations separated by ",";
// the ")" is left to the caller. Fails empty only when no "(" stands here.
Outcome parseParenChoiceList(Parser& p, SmallVector<syntax::ElementAssociation>& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"
#include "syntax/sequential.h"
#include "syntax/types.h"

namespace corvane::parser {

// The rest of a range whose left bound, read from `leftStart`, is `left`: "to" or "downto", then
// the right bound, a simple expression. Fails without consuming (expecting "to" and "downto") when
// no direction follows; committed once the keyword is read. A left bound that is no simple
// expression (`n /= 1 downto 0`) is refused at its relational or logical operator.
Outcome parseRange(Parser& p, const State& leftStart, const syntax::Expression* left, syntax::Range& out);

// expression ("to" | "downto") expression. Fails without consuming only when no expression
// begins here.
Outcome parseDirectedRange(Parser& p, syntax::Range& out);

// A directed range, or a range attribute ("k'range", "t'reverse_range(2)"): then the range's left
// bound is the attribute's name and its right bound is null. Fails as a directed range does.
Outcome parseTypeRange(Parser& p, syntax::Range& out);

// A directed range, else a storage object with a range attribute ("'" designator, optionally
// "(" expression ")"). Backtracks fully: every failure gives the input back.
Outcome parseDiscreteRange(Parser& p, syntax::RangeConstraint& out);

// "'" directly followed by an attribute designator (any word but a reserved word other than
// "range"), then optionally "(" expression ")". Fails empty only without the "'".
Outcome parseRangeAttributeSuffix(Parser& p, syntax::AttributeDesignator& out);

// A range attribute suffix, then any further ones, each optionally after selected elements
// (`'element'range`, `'element.a'range`): the last is kept.
Outcome parseAttributeChain(Parser& p, syntax::AttributeDesignator& out);

// Optional "range" and a discrete range; `out` stays null without the keyword.
Outcome parseRangeConstraint(Parser& p, const syntax::RangeConstraint*& out);

// "<>" (out stays null), a directed range or a range attribute (see parseTypeRange); the index
// subtype of an array type.
Outcome parseRangeBox(Parser& p, const syntax::Range*& out);

// One choice of a case alternative after its expression, read from `start`: a range when "to" or
// "downto" follows, else the expression itself (handing on "to" and "downto" as hints).
Outcome parseCaseChoice(Parser& p, const State& start, const syntax::Expression* expression, syntax::CaseMatch& out);

}  // namespace corvane::parser

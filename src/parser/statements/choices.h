#pragma once

#include "parser/kernel/parser.h"
#include "syntax/list.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// One choice of a case alternative: "others", or an expression that "to" or "downto" and a second
// expression turn into a range. Fails without consuming, expecting "others" and what begins an
// expression, when no choice begins here; after "to" or "downto" the right bound is required.
Outcome parseCaseMatch(Parser& p, syntax::CaseMatch& out);

// Zero or more choices separated by "|", in source order. Never fails without consuming: with no
// choice it is empty and the choice's expected items become hints. A "|" requires a further choice.
// Choices are not compared: "others" may stand anywhere and more than once.
Outcome parseChoiceList(Parser& p, syntax::List<syntax::CaseMatch>& out);

// "when" and the choice list of one alternative of a case statement or a case-generate statement;
// the caller reads "=>" and the alternative's body. Fails without consuming only when "when" is
// not there; once it is read, a broken choice list is a consumed failure.
Outcome parseCaseAlternative(Parser& p, syntax::List<syntax::CaseMatch>& out);

}  // namespace corvane::parser

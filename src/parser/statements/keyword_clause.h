#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// An optional clause of a keyword and one expression: "until" and "for" of a wait statement,
// "severity" of a report statement and assertion, "report" of an assertion, "when" of next and
// exit. Without the keyword it yields nullptr, consumes nothing and leaves the keyword as a hint;
// after the keyword the expression is required (a consumed failure otherwise).
Outcome parseKeywordClause(Parser& p, Kw keyword, const syntax::Expression*& out);

}  // namespace corvane::parser

/*
 * Reads a keyword and its expression as one optional unit, so callers chain clauses without
 * testing for the keyword first.
 */
#include "parser/statements/keyword_clause.h"

#include "parser/lexical/keyword_parsers.h"
#include "parser/expressions/expression.h"

namespace corvane::parser {

Outcome parseKeywordClause(Parser& p, Kw keyword, const syntax::Expression*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, keyword))) return seq.fail();
    const syntax::Expression* value = nullptr;
    if (!seq(parseExpression(p, value))) return seq.fail();
    // Set only after both parts succeed, so a failed clause leaves nullptr.
    out = value;
    return seq.ok();
  });
}

}  // namespace corvane::parser

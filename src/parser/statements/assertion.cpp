/*
 * Reads an assertion after its keyword as one sequence whose first failing part ends it.
 */
#include "parser/statements/assertion.h"

#include "parser/expressions/expression.h"
#include "parser/statements/keyword_clause.h"

namespace corvane::parser {

Outcome parseAssertionItem(Parser& p, syntax::Assert& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out.condition))) return seq.fail();
  // An absent clause has to count as success: "assert c;" passes both clause steps without
  // consuming.
  if (!seq(parseKeywordClause(p, Kw::Report, out.report))) return seq.fail();
  if (!seq(parseKeywordClause(p, Kw::Severity, out.severity))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

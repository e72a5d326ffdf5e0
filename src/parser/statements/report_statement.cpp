/*
 * Reads the rest of a report statement straight into its node, the message first.
 */
#include "parser/statements/report_statement.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/lexeme.h"
#include "parser/statements/keyword_clause.h"

namespace corvane::parser {

Outcome parseReportStatement(Parser& p, syntax::Report& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out.message))) return seq.fail();
  // Without "severity" this succeeds with nullptr, and reading goes on to the ";".
  if (!seq(parseKeywordClause(p, Kw::Severity, out.severity))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

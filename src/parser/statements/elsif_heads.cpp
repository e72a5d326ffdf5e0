/*
 * Reads two heads that begin with "elsif": one hands on its condition for a sequential if, the
 * other only the label of a generate alternative.
 */
#include "parser/statements/elsif_heads.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/statements/statement_heads.h"
#include "parser/statements/statement_label.h"

namespace corvane::parser {

Outcome parseElsifBranch(Parser& p, syntax::Spanned<const syntax::Expression*>& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Elsif))) return seq.fail();
  if (!seq(parseIfCondition(p, out))) return seq.fail();
  return seq.ok();
}

Outcome parseElsifGenerateHead(Parser& p, syntax::Opt<std::string_view>& label) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Elsif))) return seq.fail();
  // Tried before the condition, since a label and an expression can both begin with a name.
  if (!seq(parseAlternativeLabel(p, label))) return seq.fail();
  const syntax::Expression* dropped = nullptr;
  if (!seq(parseExpression(p, dropped))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

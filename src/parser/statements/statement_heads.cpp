#include "parser/statements/statement_heads.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/located.h"

namespace corvane::parser {
namespace {

Res parseLocatedExpression(Parser& p, syntax::Info<const syntax::Expression*>& out) {
  return withInfo(p, out, [](Parser& p, const syntax::Expression*& e) { return parseExpression(p, e); });
}

}  // namespace

Res parseIfCondition(Parser& p, syntax::Info<const syntax::Expression*>& out) {
  return parseLocatedExpression(p, out);
}

Res parseCaseHead(Parser& p, syntax::Info<const syntax::Expression*>& out) { return parseLocatedExpression(p, out); }

Res parseWhileHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Res parseCaseGenerateHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Res parseIfGenerateHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Res parseReturnStatement(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  bool present = false;
  if (!seq(optional(p, [&](Parser& p) { return parseExpression(p, out); }, &present))) return seq.fail();
  if (!present) out = nullptr;
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Res parseVariableAssignment(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

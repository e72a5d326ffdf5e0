#include "parser/declarations/alias_declaration.h"

#include "parser/declarations/default_value.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/signature.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/statements/keyword_item.h"

namespace corvane::parser {
namespace {

// Everything after "alias", its ";" included.
Res parseAliasBody(Parser& p, syntax::AliasDecl& out) {
  out = syntax::AliasDecl{};
  Seq seq(p);
  if (!seq(parseIdentifier(p, out.aliasName)) || !seq(parseAliasSubtypeIndication(p, out.aliasType)) ||
      !seq(reservedKw(p, Kw::Is)) || !seq(parseExpression(p, out.aliasedName)) ||
      !seq(parseSignature(p, out.aliasSignature)) || !seq(symSemicolonTerm(p)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Res parseAliasDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AliasDecl>& out) {
  return recoverAfterKeyword(p, Kw::Alias, keywordStop(stop), out, parseAliasBody);
}

}  // namespace corvane::parser

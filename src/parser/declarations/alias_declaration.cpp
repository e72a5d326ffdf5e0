#include "parser/declarations/alias_declaration.h"

#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/signature.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/recovery.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/default_values.h"
#include "syntax/arena.h"

namespace corvane::parser {

Res parseAliasDeclaration(Parser& p, KeywordStopSet stop, const syntax::AliasDecl*& out) {
  out = nullptr;
  auto body = [&](Parser& q) {
    syntax::AliasDecl decl{};
    Seq seq(q);
    if (!seq(parseIdentifier(q, decl.aliasName)) || !seq(parseAliasSubtypeIndication(q, decl.aliasType)) ||
        !seq(reservedKw(q, Kw::Is)) || !seq(parseExpression(q, decl.aliasedName)) ||
        !seq(parseSignature(q, decl.aliasSignature)) || !seq(symbol(q, Tok::Semicolon)))
      return seq.fail();
    out = q.arena->make<syntax::AliasDecl>(decl);
    return seq.ok();
  };
  return recoverCommitted(
      p, [](Parser& q) { return reservedKw(q, Kw::Alias); }, body,
      [](Parser& q) { return symbol(q, Tok::Semicolon); }, [stop](Parser& q) { return keywordStopSet(q, stop); });
}

}  // namespace corvane::parser

#include "parser/declarations/component_declaration.h"

#include "parser/declarations/generic_clause.h"
#include "parser/declarations/port_clause.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/recovery.h"
#include "syntax/arena.h"

namespace corvane::parser {

Res parseComponentDeclaration(Parser& p, KeywordStopSet stop, const syntax::ComponentDecl*& out) {
  out = nullptr;
  auto bodyAndEnd = [&](Parser& q) {
    syntax::ComponentDecl decl{};
    Seq seq(q);
    if (!seq(parseIdentifier(q, decl.componentDeclName)) || !seq(optionalKw(q, Kw::Is)) ||
        !seq(parseGenericClause(q, decl.componentGenerics)) || !seq(parsePortClause(q, decl.componentPorts)) ||
        !seq(parseEndComponent(q)))
      return seq.fail();
    out = q.arena->make<syntax::ComponentDecl>(decl);
    return seq.ok();
  };
  return recoverCommitted(
      p, [](Parser& q) { return reservedKw(q, Kw::Component); }, bodyAndEnd, parseEndComponent,
      [stop](Parser& q) { return keywordStopSet(q, stop); });
}

}  // namespace corvane::parser

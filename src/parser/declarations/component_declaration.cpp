/*
 * Reads a component declaration: the keyword commits, then name, optional "is", optional generics
 * and ports, and the closer follow in fixed order. The node is built in a local and handed over
 * only if the body succeeded.
 */
#include "parser/declarations/component_declaration.h"

#include "parser/declarations/generic_clause.h"
#include "parser/declarations/port_clause.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/recovery.h"

namespace corvane::parser {
namespace {

// Everything after "component", its closer included.
Outcome parseComponentBodyAndEnd(Parser& p, syntax::ComponentDecl& out) {
  out = syntax::ComponentDecl{};
  Seq seq(p);
  // The name must be read first, because the closer is given it along with the place for its own
  // name.
  if (!seq(parseIdentifier(p, out.componentDeclName)) || !seq(optionalKw(p, Kw::Is)) ||
      !seq(parseGenericClause(p, out.componentGenerics)) || !seq(parsePortClause(p, out.componentPorts)) ||
      !seq(parseEndStatementOf(p, Construct::Component, out.componentDeclName, &out.componentEndName)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseComponentDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::ComponentDecl>& out) {
  out = {};
  syntax::ComponentDecl decl;
  bool present = false;
  Outcome r = recoverCommitted(
      p, [](Parser& q) { return reservedKw(q, Kw::Component); },
      [&](Parser& q) { return parseComponentBodyAndEnd(q, decl); }, parseEndStatementFor<Construct::Component>,
      keywordStop(stop), &present);
  // After a recovered error the local may be half filled, so the flag decides rather than the
  // outcome, and the result stays absent.
  if (present) out = decl;
  return r;
}

}  // namespace corvane::parser

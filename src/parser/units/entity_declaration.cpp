/*
 * Reads an entity from its name through its closer, writing each part into the caller's node as
 * soon as it is read. A failure part way therefore leaves the earlier parts in the node, and the
 * design-unit parser keeps such a cut-short entity when its name was read.
 */
#include "parser/units/entity_declaration.h"

#include "parser/declarations/entity_declarative_part.h"
#include "parser/declarations/generic_clause.h"
#include "parser/declarations/port_clause.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/unit_header.h"
#include "parser/units/entity_statements.h"

namespace corvane::parser {
namespace {

// Where an entity whose header broke reads on: its generic or port clause, an item of its
// declarative part, "begin" or "end".
Outcome entityHeaderResume(Parser& p) {
  return alt(
      p, [](Parser& q) { return reservedKw(q, Kw::Generic); }, [](Parser& q) { return reservedKw(q, Kw::Port); },
      [](Parser& q) { return reservedKw(q, Kw::Begin); }, keywordStop(KeywordStopSet::EntityDeclItemStart));
}

}  // namespace

Outcome parseEntityDeclarationInner(Parser& p, syntax::Entity& out) {
  // The name is stored before "is" is required, so a header that lacks only "is" still names its
  // entity. For "entity foo port (...)", entityName holds foo, the header fails at "port", and
  // since "port" is one of the resume points the port clause is still read.
  auto header = [&](Parser& q) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, out.entityName))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Is))) return seq.fail();
    return seq.ok();
  };
  Seq seq(p);
  if (!seq(recoverUnitHeader(p, header, entityHeaderResume))) return seq.fail();
  if (!seq(withSpan(p, out.entityGenerics, parseGenericClause))) return seq.fail();
  if (!seq(withSpan(p, out.entityPorts, parsePortClause))) return seq.fail();
  if (!seq(withSpan(p, out.entityDecls, parseEntityDeclarativePart))) return seq.fail();
  if (!seq(parseEntityStatementPart(p, out.entityStatements))) return seq.fail();
  return seq.ok();
}

Outcome parseEntityDeclaration(Parser& p, syntax::Entity& out) {
  Seq seq(p);
  if (!seq(parseEntityDeclarationInner(p, out))) return seq.fail();
  // The closer is reached even after a recovered header, so entityName may be empty here.
  if (!seq(parseEndStatementOf(p, Construct::Entity, out.entityName.value, &out.entityEndName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

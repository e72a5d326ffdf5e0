#include "parser/units/entity_declaration.h"

#include "parser/declarations/entity_declarative_part.h"
#include "parser/declarations/generic_clause.h"
#include "parser/declarations/port_clause.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/units/entity_statements.h"

namespace corvane::parser {

Outcome parseEntityDeclarationInner(Parser& p, syntax::Entity& out) {
  Seq seq(p);
  if (!seq(parseLocatedIdentifier(p, out.entityName))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(withSpan(p, out.entityGenerics, parseGenericClause))) return seq.fail();
  if (!seq(withSpan(p, out.entityPorts, parsePortClause))) return seq.fail();
  if (!seq(withSpan(p, out.entityDecls, parseEntityDeclarativePart))) return seq.fail();
  if (!seq(parseEntityStatementPart(p, out.entityStatements))) return seq.fail();
  return seq.ok();
}

Outcome parseEntityDeclaration(Parser& p, syntax::Entity& out) {
  Seq seq(p);
  if (!seq(parseEntityDeclarationInner(p, out))) return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::Entity, out.entityName.value, &out.entityEndName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

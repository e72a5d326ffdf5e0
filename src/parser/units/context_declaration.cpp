#include "parser/units/context_declaration.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/units/context_items.h"

namespace corvane::parser {

Outcome parseContextDeclaration(Parser& p, syntax::ContextDeclaration& declaration) {
  Seq seq(p);
  if (!seq(parseLocatedIdentifier(p, declaration.contextName))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseContextItem(p, declaration.contextItems))) return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::Context, declaration.contextName.value))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

#include "parser/units/context_declaration.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/units/context_items.h"

namespace corvane::parser {

Res parseContextDeclaration(Parser& p) {
  std::string_view name;
  syntax::List<syntax::Info<syntax::ContextItem>> items;
  Seq seq(p);
  if (!seq(parseIdentifier(p, name))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseContextItem(p, items))) return seq.fail();
  if (!seq(parseEndContextStatement(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

/*
 * Turns a dotted unit name into an InstComponent according to how many identifiers it has. The
 * work is in the tail parser, which is handed the first identifier, so a caller that has already
 * read that word can go on from there.
 */
#include "parser/expressions/instantiated_unit_name.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {

Outcome parseInstantiatedUnitName(Parser& p, syntax::InstComponent& unit) {
  std::string_view first;
  Seq seq(p);
  if (!seq(parseIdentifier(p, first))) return seq.fail();
  if (!seq(parseInstantiatedUnitTail(p, first, unit))) return seq.fail();
  return seq.ok();
}

Outcome parseInstantiatedUnitTail(Parser& p, std::string_view first, syntax::InstComponent& unit) {
  bool dotted = false;
  Seq seq(p);
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Dot); }, &dotted))) return seq.fail();
  if (!dotted) {
    unit = syntax::InstComponent{{}, first};
    return seq.ok();
  }
  std::string_view second, last;
  // Once a "." is read an identifier must follow, so `p.` fails and leaves `unit` unwritten.
  if (!seq(parseIdentifier(p, second))) return seq.fail();
  bool third = false;
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Dot); }, &third))) return seq.fail();
  if (!third) {
    // A component declared in a package ("p.c"): kept as the component's own name.
    unit = syntax::InstComponent{{}, second};
    return seq.ok();
  }
  if (!seq(parseIdentifier(p, last))) return seq.fail();
  // Only the three-part form fills the prefix: `lib.pkg.u` gives {lib, pkg} and `u`.
  unit = syntax::InstComponent{syntax::ComponentPrefix{first, second}, last};
  return seq.ok();
}

Outcome parseInstantiatedUnit(Parser& p, syntax::Spanned<syntax::InstComponent>& unit) {
  Seq seq(p);
  if (!seq(optionalKw(p, Kw::Component))) return seq.fail();
  // The span opens after the optional "component", which therefore lies outside the unit's
  // location.
  if (!seq(withSpan(p, unit, parseInstantiatedUnitName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

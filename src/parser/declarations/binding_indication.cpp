/*
 * Reads what a component is bound to, in two forms. The entity form keeps library, entity,
 * architecture and port map; the "configuration" and "open" forms are read only to move past them.
 * Both end in the same optional map aspects, where the generic map goes into a local and is
 * dropped.
 */
#include "parser/declarations/binding_indication.h"

#include <string_view>

#include "parser/declarations/architecture_suffix.h"
#include "parser/expressions/map_aspects.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/expressions/names.h"
#include "parser/lexical/symbol_lexemes.h"

#include <utility>

namespace corvane::parser {
namespace {

// The entity aspect's "entity" and the first name: the library, or the entity itself.
Outcome parseEntityAspect(Parser& p, std::string_view& library) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Entity)) || !seq(parseIdentifier(p, library))) return seq.fail();
  return seq.ok();
}

// "configuration" and the configuration's (selected) name.
Outcome parseConfigurationAspect(Parser& p) {
  // The name lands in a local and goes no further, as the configuration form is checked for syntax
  // alone.
  Seq seq(p);
  syntax::Name name;
  if (!seq(reservedKw(p, Kw::Configuration)) || !seq(parseSimpleName(p, name))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseBindingMapAspects(Parser& p, const syntax::PortMap*& portMap) {
  Seq seq(p);
  syntax::Opt<const syntax::PortMap*> generics;
  if (!seq(parseGenericMapAspect(p, generics)) || !seq(parseBindingPortMapAspect(p, portMap))) return seq.fail();
  return seq.ok();
}

Outcome parseBindingIndication(Parser& p, syntax::ConfigurationTarget& out) {
  // The reset also matters for the swap below, which moves the entity field's initial value into
  // the library field.
  out = syntax::ConfigurationTarget{};
  Seq seq(p);
  if (!seq(parseEntityAspect(p, out.targetLibrary))) return seq.fail();
  // The entity by its name alone where it is visible: the library stays empty.
  bool selected = false;
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Dot); }, &selected))) return seq.fail();
  // The first name is read as the library before it is known whether a "." follows. For
  // "work.adder" the library stays "work" and the entity becomes "adder". For "adder" alone there
  // is no dot, and the swap moves "adder" to the entity.
  if (!selected) std::swap(out.targetLibrary, out.targetEntity);
  else if (!seq(parseIdentifier(p, out.targetEntity))) return seq.fail();
  if (!seq(parseOptionalArchitectureSuffix(p, out.targetArchitecture))) return seq.fail();
  if (!seq(parseBindingMapAspects(p, out.targetPortMap))) return seq.fail();
  return seq.ok();
}

Outcome parseUnkeptEntityAspect(Parser& p) {
  Seq seq(p);
  if (!seq(alt(p, parseConfigurationAspect, [](Parser& q) { return reservedKw(q, Kw::Open); }))) return seq.fail();
  // A place for the port map to be written to; it is dropped on return like the generic map.
  const syntax::PortMap* portMap = nullptr;
  if (!seq(parseBindingMapAspects(p, portMap))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

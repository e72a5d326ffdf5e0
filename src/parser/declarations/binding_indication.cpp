#include "parser/declarations/binding_indication.h"

#include <string_view>

#include "parser/declarations/architecture_suffix.h"
#include "parser/expressions/map_aspects.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// The entity aspect's "entity" and the library name that must prefix the entity name.
Res parseEntityAspect(Parser& p, std::string_view& library) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Entity)) || !seq(parseIdentifier(p, library))) return seq.fail();
  return seq.ok();
}

}  // namespace

Res parseBindingIndication(Parser& p, syntax::ConfigurationTarget& out) {
  out = syntax::ConfigurationTarget{};
  Seq seq(p);
  if (!seq(parseEntityAspect(p, out.targetLibrary))) return seq.fail();
  if (!seq(symbol(p, Tok::Dot)) || !seq(parseIdentifier(p, out.targetEntity))) return seq.fail();
  if (!seq(parseOptionalArchitectureSuffix(p, out.targetArchitecture))) return seq.fail();
  if (!seq(parseBindingPortMapAspect(p, out.targetPortMap))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

/*
 * Reads what stands after "entity" or "configuration" in an instantiation as a chain of located
 * parts, taken in source order by one `Seq` that stops at the first failure. Both forms share the
 * library prefix and the two map aspects and differ only in the name between them: an entity is
 * one identifier with an optional architecture suffix, a configuration a selected name.
 */
#include "parser/concurrent/entity_instantiation.h"

#include <string_view>

#include "parser/declarations/architecture_suffix.h"
#include "parser/expressions/map_aspects.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// library ".", or nothing; a failed attempt is forgotten, not even left as a hint elsewhere.
Outcome parseLibraryPrefix(Parser& p, syntax::Opt<std::string_view>& library) {
  std::string_view name;
  bool present = false;
  // In "work.counter" this takes "work" and "."; in "counter(rtl)" the identifier is read but no
  // "." follows, so `attempt` gives it back to be read again as the entity name.
  Outcome r = optional(
      p,
      [&](Parser& q) {
        return attempt(q, [&](Parser& s) {
          Seq seq(s);
          if (!seq(parseIdentifier(s, name)) || !seq(symbol(s, Tok::Dot))) return seq.fail();
          return seq.ok();
        });
      },
      &present);
  // `name` may already be filled by an attempt that then found no ".", so `present` decides, not
  // `name`.
  library = present ? syntax::Opt<std::string_view>(name) : syntax::Opt<std::string_view>();
  return r;
}

Outcome parseGenericMapPart(Parser& p, const syntax::PortMap*& out) {
  syntax::Opt<const syntax::PortMap*> genericMap;
  Outcome r = parseGenericMapAspect(p, genericMap);
  out = genericMap.valueOr(nullptr);
  return r;
}

}  // namespace

Outcome parseEntityInstantiation(Parser& p, syntax::EntityInstantiation& out) {
  out = syntax::EntityInstantiation{};
  Seq seq(p);
  if (!seq(withSpan(p, out.entityInstLibrary, parseLibraryPrefix)) ||
      !seq(withSpan(p, out.entityInstEntity, parseIdentifier)) ||
      !seq(withSpan(p, out.entityInstArchitecture, parseOptionalArchitectureSuffix)) ||
      !seq(withSpan(p, out.entityInstGenericMap, parseGenericMapPart)) ||
      !seq(withSpan(p, out.entityInstPortMap, parsePortMapAspect)))
    return seq.fail();
  return seq.ok();
}

Outcome parseConfigurationInstantiationStatement(Parser& p, syntax::ConfigurationInstantiation& out) {
  out = syntax::ConfigurationInstantiation{};
  // For "lib.pkg.cfg" the prefix has taken "lib" and ".", and this reads "pkg.cfg" and keeps
  // "cfg".
  const auto name = [](Parser& q, std::string_view& last) { return parseSelectedIdentifier(q, last); };
  Seq seq(p);
  if (!seq(withSpan(p, out.configurationInstLibrary, parseLibraryPrefix)) ||
      !seq(withSpan(p, out.configurationInstName, name)) ||
      !seq(withSpan(p, out.configurationInstGenericMap, parseGenericMapPart)) ||
      !seq(withSpan(p, out.configurationInstPortMap, parsePortMapAspect)) || !seq(symbol(p, Tok::Semicolon)))
    return seq.fail();
  return seq.ok();
}

Outcome parseEntityInstantiationStatement(Parser& p, syntax::EntityInstantiation& out) {
  Seq seq(p);
  if (!seq(parseEntityInstantiation(p, out)) || !seq(symbol(p, Tok::Semicolon))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

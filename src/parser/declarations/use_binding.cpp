/*
 * Reads the "use" part of a binding and makes an arena node only for an entity aspect. The
 * specification form just makes that part optional; the component form falls back to bare map
 * aspects and then takes the ";". A null `out` therefore also comes with success.
 */
#include "parser/declarations/use_binding.h"

#include "parser/declarations/binding_indication.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseUseBindingIndication(Parser& p, const syntax::ConfigurationTarget*& out) {
  out = nullptr;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Use))) return seq.fail();
  syntax::ConfigurationTarget target;
  bool entity = false;
  const Outcome aspect = alt(
      p,
      [&](Parser& q) {
        const Outcome r = parseBindingIndication(q, target);
        // The outcome of `alt` does not tell which alternative matched, so this flag does; without
        // it an empty target would be stored for the unkept aspects.
        entity = isOk(r);
        return r;
      },
      parseUnkeptEntityAspect);
  if (!seq(aspect)) return seq.fail();
  if (entity) out = p.arena->make<syntax::ConfigurationTarget>(target);
  return seq.ok();
}

Outcome parseUseBinding(Parser& p, const syntax::ConfigurationTarget*& out) {
  out = nullptr;
  Seq seq(p);
  bool used = false;
  if (!seq(optional(p, [&](Parser& q) { return parseUseBindingIndication(q, out); }, &used))) return seq.fail();
  if (!used) {
    const syntax::PortMap* unkept = nullptr;
    const Outcome maps = parseBindingMapAspects(p, unkept);
    if (!seq(maps)) return seq.fail();
    if (maps == EmptyOk) return seq.ok();  // no binding at all, and so no ";"
  }
  if (!seq(symbol(p, Tok::Semicolon))) return seq.fail();
  return seq.ok();
}

Outcome parseSpecificationUseBinding(Parser& p, const syntax::ConfigurationTarget*& out) {
  out = nullptr;
  return optional(p, [&](Parser& q) { return parseUseBindingIndication(q, out); });
}

}  // namespace corvane::parser

#include "parser/declarations/use_binding.h"

#include "parser/declarations/binding_indication.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// "use" binding indication, then ";" when `withSemicolon`; nothing at all without "use".
Res parseOptionalUseBinding(Parser& p, bool withSemicolon, const syntax::ConfigurationTarget*& out) {
  out = nullptr;
  syntax::ConfigurationTarget target;
  bool present = false;
  Res r = optional(
      p,
      [&](Parser& q) {
        Seq seq(q);
        if (!seq(parseUseBindingIndication(q, target))) return seq.fail();
        if (withSemicolon && !seq(symbol(q, Tok::Semicolon))) return seq.fail();
        return seq.ok();
      },
      &present);
  if (present) out = p.arena->make<syntax::ConfigurationTarget>(target);
  return r;
}

}  // namespace

Res parseUseBindingIndication(Parser& p, syntax::ConfigurationTarget& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Use)) || !seq(parseBindingIndication(p, out))) return seq.fail();
  return seq.ok();
}

Res parseUseBinding(Parser& p, const syntax::ConfigurationTarget*& out) {
  return parseOptionalUseBinding(p, true, out);
}

Res parseSpecificationUseBinding(Parser& p, const syntax::ConfigurationTarget*& out) {
  return parseOptionalUseBinding(p, false, out);
}

}  // namespace corvane::parser

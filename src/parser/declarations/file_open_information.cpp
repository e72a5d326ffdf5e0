/*
 * Reads the part of a file declaration that follows its subtype. The outer function wraps the
 * whole in an optional and calls the open-kind parser first, so "is" can follow directly.
 */
#include "parser/declarations/file_open_information.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseFileOpenKind(Parser& p, syntax::Opt<syntax::FileMode>& kind) {
  kind = {};
  bool open = false;
  Seq seq(p);
  if (!seq(optionalKw(p, Kw::Open, &open))) return seq.fail();
  // Without "open" this still succeeds, with `kind` left empty.
  if (!open) return seq.ok();
  auto modeWord = [&](Parser& q) {
    syntax::FileMode mode{};
    const Outcome r = parseFileMode(q, mode);
    if (isOk(r)) kind = mode;
    return r;
  };
  auto expression = [](Parser& q) {
    const syntax::Expression* ignored = nullptr;
    return parseExpression(q, ignored);
  };
  // Mode words come first: "open read_mode" sets `kind`, while "open my_kind" falls through to the
  // expression and leaves it empty.
  if (!seq(alt(p, modeWord, expression))) return seq.fail();
  return seq.ok();
}

Outcome parseFileOpenInformation(Parser& p, const syntax::FileOptional*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    syntax::FileOptional info{};
    if (!seq(parseFileOpenKind(p, info.openKind))) return seq.fail();
    if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
    if (!seq(parseExpression(p, info.logicalName))) return seq.fail();
    // Allocated only once complete, so a failure leaves `out` null.
    out = p.arena->make<syntax::FileOptional>(info);
    return seq.ok();
  });
}

}  // namespace corvane::parser

/*
 * Reads a subtype indication and settles whether a name in front of it is a resolution function.
 * In the named form the first name is read once and held, since only what follows tells whether it
 * is the function or the type mark. Afterwards a null resolutionFunction marks the plain form.
 */
#include "parser/expressions/resolved_subtype.h"

#include <string_view>

#include "parser/expressions/constraints.h"
#include "parser/expressions/names.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// "(" name ")" subtype_indication
Outcome parseElementResolution(Parser& p, syntax::ResolvedType& out) {
  Seq seq(p);
  syntax::Name resolution;
  if (!seq(parseTypeMark(p, resolution))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  if (!seq(parseSubtypeIndication(p, out.subtype))) return seq.fail();
  out.resolutionFunction = p.arena->make<syntax::Name>(resolution);
  return seq.ok();
}

// The first name as the type mark, with an optional constraint.
Outcome plainRest(Parser& p, const syntax::Name& first, syntax::ResolvedType& out) {
  out.resolutionFunction = nullptr;
  // Replaces whatever type mark a failed try of resolvedRest may have left in the same node.
  out.subtype.typeMark = first;
  return parseOptionalTypeConstraint(p, out.subtype.constraint);
}

// After the first name: a subtype indication makes the name a resolution function.
Outcome resolvedRest(Parser& p, const syntax::Name& first, syntax::ResolvedType& out) {
  const Outcome r = parseSubtypeIndication(p, out.subtype);
  // Set only on success, so a failed try leaves no function behind.
  if (isOk(r)) out.resolutionFunction = p.arena->make<syntax::Name>(first);
  return r;
}

Outcome parseResolutionIndication(Parser& p, ResolutionName how, const syntax::Name& first,
                                  syntax::ResolvedType& out) {
  // The next word alone decides, with no second try: in `resolved bit`, `bit` makes `resolved` the
  // function, while in `integer range 0 to 7` the reserved `range` makes `integer` the type mark.
  if (how == ResolutionName::BeforeAWord) {
    const std::string_view word = plainWordAt(p);
    return !word.empty() && !plainWordIsReserved(p, word) ? resolvedRest(p, first, out) : plainRest(p, first, out);
  }
  // plainRest starts again just after the first name, but only if resolvedRest failed without
  // consuming; a second name with a broken constraint stays an error.
  return alt(
      p, [&](Parser& q) { return resolvedRest(q, first, out); }, [&](Parser& q) { return plainRest(q, first, out); });
}

Outcome parseNamedResolution(Parser& p, ResolutionName how, syntax::ResolvedType& out) {
  Seq seq(p);
  syntax::Name first;
  if (!seq(parseSimpleName(p, first))) return seq.fail();
  if (!seq(parseResolutionIndication(p, how, first, out))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseSubtypeIndication(Parser& p, syntax::Type& out) {
  Seq seq(p);
  if (!seq(parseSimpleName(p, out.typeMark))) return seq.fail();
  if (!seq(parseOptionalTypeConstraint(p, out.constraint))) return seq.fail();
  return seq.ok();
}

Outcome parseResolvedSubtypeIndication(Parser& p, ResolutionName how, syntax::ResolvedType& out) {
  // Told by the word after the first name, the element form is told by its "(" too.
  if (how == ResolutionName::BeforeAWord && (p.atEnd() || p.peek() != '(')) return parseNamedResolution(p, how, out);
  return alt(
      p, [&](Parser& q) { return parseElementResolution(q, out); },
      [&](Parser& q) { return parseNamedResolution(q, how, out); });
}

}  // namespace corvane::parser

#include "parser/declarations/subtype_indication.h"

#include "parser/expressions/constraints.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/expressions/names.h"
#include "parser/lexical/punctuation.h"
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

// After the first name: a subtype indication makes the name a resolution function; otherwise the
// name is the type mark, with an optional constraint.
Outcome parseResolutionIndication(Parser& p, const syntax::Name& first, syntax::ResolvedType& out) {
  return alt(
      p,
      [&](Parser& p) {
        const Outcome r = parseSubtypeIndication(p, out.subtype);
        if (isOk(r)) out.resolutionFunction = p.arena->make<syntax::Name>(first);
        return r;
      },
      [&](Parser& p) {
        out.resolutionFunction = nullptr;
        out.subtype.typeMark = first;
        return parseOptionalTypeConstraint(p, out.subtype.constraint);
      });
}

Outcome parseNamedResolution(Parser& p, syntax::ResolvedType& out) {
  Seq seq(p);
  syntax::Name first;
  if (!seq(parseSimpleName(p, first))) return seq.fail();
  if (!seq(parseResolutionIndication(p, first, out))) return seq.fail();
  return seq.ok();
}

}  // namespace

bool beginsWord(const Parser& p) {
  if (p.atEnd()) return false;
  const unsigned char c = p.peek();
  return isAsciiLetter(c) || c == '_' || c == '\\' || c >= 0x80;
}

bool endsSubtype(const Parser& p, SubtypeEnd end) {
  if (p.atEnd()) return false;
  if (end == SubtypeEnd::Alias) return atKeyword(p, Kw::Is);
  const unsigned char c = p.peek();
  if (c == ';') return true;
  if (end == SubtypeEnd::Element) return false;
  if (p.text.substr(p.s.off, 2) == ":=") return true;
  if (end == SubtypeEnd::Object) return false;
  return c == ')' || (end == SubtypeEnd::SignalInterface && atKeyword(p, Kw::Bus));
}

Outcome parseResolvableSubtypeIndication(Parser& p, SubtypeEnd end, syntax::Type& out) {
  return parseResolvable(p, end, out, parseSubtypeIndication,
                         [](const syntax::Type& subtype) { return subtype.constraint != nullptr; });
}

Outcome parseSubtypeIndication(Parser& p, syntax::Type& out) {
  Seq seq(p);
  if (!seq(parseSimpleName(p, out.typeMark))) return seq.fail();
  if (!seq(parseOptionalTypeConstraint(p, out.constraint))) return seq.fail();
  return seq.ok();
}

Outcome parseResolvedSubtypeIndication(Parser& p, syntax::ResolvedType& out) {
  return alt(
      p, [&](Parser& p) { return parseElementResolution(p, out); },
      [&](Parser& p) { return parseNamedResolution(p, out); });
}

}  // namespace corvane::parser

#include "parser/kernel/small_vector.h"
#include "parser/expressions/primary.h"

#include <vector>

#include "parser/expressions/aggregates.h"
#include "parser/expressions/allocator.h"
#include "parser/expressions/name_suffixes.h"
#include "parser/lexical/abstract_literal.h"
#include "parser/lexical/based_literal.h"
#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/not_followed_by.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/expressions/names.h"
#include "parser/lexical/number_value.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::Expression;

const Expression* literal(Parser& p, const syntax::Literal& l) { return p.arena->make<Expression>(l); }

// "(" element associations ")": every parenthesised primary, a single expression included.
[[gnu::noinline]] Outcome parseAggregatePrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  SmallVector<syntax::ElementAssociation> associations;
  if (!seq(parseParenChoiceList(p, associations))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out = p.arena->make<Expression>(syntax::Aggregate{keepList(*p.arena, associations)});
  return seq.ok();
}

// 16#FF#, 16#F#E2 (the exponent kept in the literal's text alone), with an optional unit name. Like every number,
// it is refused when a letter, a digit or "_" follows it directly: a separator stands between a
// literal and a name.
[[gnu::noinline]] Outcome parseBasedLiteralPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  BasedLiteralPieces pieces;
  syntax::Opt<std::string_view> unit;
  const uint32_t start = p.s.off;
  if (!seq(basedNumberPart(p, pieces))) return seq.fail();
  int64_t exponent = 0;
  if (!seq(optional(p, [&](Parser& q) { return scanExponent(q, exponent, !pieces.isReal()); }))) return seq.fail();
  if (!seq(notFollowedByIdentChar(p))) return seq.fail();
  const std::string_view written = p.text.substr(start, p.s.off - start);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseOptionalName(p, unit))) return seq.fail();
  out = literal(p, syntax::NumLiteral{syntax::Number{syntax::BaseLit{
                                          p.arena->make<syntax::BasedDigits>(pieces.base, pieces.digits, written)}},
                                      keepSpelling(*p.arena, unit, {})});
  return seq.ok();
}

// X"FF" and its kin; no unit name.
[[gnu::noinline]] Outcome parseBitStringPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  syntax::BaseString bits{};
  const uint32_t start = p.s.off;
  std::string_view digits;
  if (!seq(bitStringLiteralClosed(p, bits.baseSpecifier, digits))) return seq.fail();
  bits.written = p.text.substr(start, p.s.off - start);
  if (!seq(spaceConsumer(p))) return seq.fail();
  out = literal(p, bits);
  return seq.ok();
}

// 42, 1.5, 10 ns; not 10ns (see above).
[[gnu::noinline]] Outcome parseDecimalLiteralPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  AbstractLiteralParts parts;
  syntax::Opt<std::string_view> unit;
  const uint32_t start = p.s.off;
  if (!seq(abstractLiteral(p, parts))) return seq.fail();
  if (!seq(notFollowedByIdentChar(p))) return seq.fail();
  const std::string_view written = p.text.substr(start, p.s.off - start);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseOptionalName(p, unit))) return seq.fail();
  out = literal(p, mkNumLiteral(parts, written, unit, *p.arena));
  return seq.ok();
}

[[gnu::noinline]] Outcome parseNullPrimary(Parser& p, const Expression*& out) {
  const Outcome r = reservedKw(p, Kw::Null);
  if (isOk(r)) out = literal(p, syntax::NullLit{});
  return r;
}

// After a complete name: "'" "(" (taken together, given back when the "(" is missing) element
// associations ")" make a qualified expression; otherwise the name stands alone.
[[gnu::noinline]] Outcome parseNameTail(Parser& p, const syntax::Name& name, const Expression*& out) {
  // Without a "'" here the qualified form fails at once, leaving "'" as the hint.
  if (p.atEnd() || p.peek() != '\'') {
    static const ExpSet kTick = ExpSet::of(token(Tok::Tick).id);
    out = p.arena->make<Expression>(syntax::NameExpr{name});
    p.hintOne(kTick);
    return EmptyOk;
  }
  bool qualified = false;
  const Outcome head = optional(
      p,
      [](Parser& p) {
        return attempt(p, [](Parser& p) {
          Seq seq(p);
          if (!seq(symbol(p, Tok::Tick))) return seq.fail();
          if (!seq(symbol(p, Tok::LParen))) return seq.fail();
          return seq.ok();
        });
      },
      &qualified);
  if (!qualified) {
    if (isOk(head)) out = p.arena->make<Expression>(syntax::NameExpr{name});
    return head;
  }
  Seq seq(p);
  seq(head);
  SmallVector<syntax::ElementAssociation> associations;
  if (!seq(parseElementAssociations(p, associations))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out = p.arena->make<Expression>(syntax::QualifiedExpression{p.arena->make<syntax::Qualification>(name, keepList(*p.arena, associations))});
  return seq.ok();
}

[[gnu::noinline]] Outcome parseNamePrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  syntax::Name name{};
  if (!seq(parseNameRoot(p, name.root))) return seq.fail();
  if (!seq(parseNameSuffixes(p, name.suffixes))) return seq.fail();
  if (!seq(parseNameTail(p, name, out))) return seq.fail();
  return seq.ok();
}

// "new", the type mark (a name root and its suffixes), then the allocator body.
[[gnu::noinline]] Outcome parseAllocatorPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  syntax::Name typeMark{};
  syntax::Allocator allocator{syntax::AllocatorType{}};
  if (!seq(reservedKw(p, Kw::New))) return seq.fail();
  if (!seq(parseNameRoot(p, typeMark.root))) return seq.fail();
  if (!seq(parseNameSuffixes(p, typeMark.suffixes))) return seq.fail();
  if (!seq(parseAllocator(p, typeMark, allocator))) return seq.fail();
  out = p.arena->make<Expression>(allocator);
  return seq.ok();
}

// The forms in the order they are tried. Each runs in a frame of its own, so only the form being
// read takes stack while nested expressions are parsed.
constexpr size_t kPrimaryForms = 7;
constexpr size_t kNameForm = 5;
Outcome parsePrimaryForm(Parser& p, size_t form, const Expression*& out) {
  switch (form) {
    case 0: return parseAggregatePrimary(p, out);
    case 1: return parseBasedLiteralPrimary(p, out);
    case 2: return parseBitStringPrimary(p, out);
    case 3: return parseDecimalLiteralPrimary(p, out);
    case 4: return parseNullPrimary(p, out);
    case kNameForm: return parseNamePrimary(p, out);
    default: return parseAllocatorPrimary(p, out);
  }
}

}  // namespace

Outcome parsePrimary(Parser& p, const Expression*& out) {
  return label(p, labelItem(Label::Term), [&](Parser& p) {
    // Every form before the name fails without consuming on a plain word ("null" succeeds, but
    // then the name fails). So the name is read first: when it succeeds, the ordered choice would
    // end the same way and the failed forms need not run; otherwise the choice runs in order and
    // takes the name's outcome in its place, so no name is read twice at any depth of nesting.
    if (plainWordAt(p).empty()) {
      // Only the literal forms begin with a digit; the others fail there at the start without
      // consuming and add only error detail, which a quiet pass does not keep.
      if (p.quiet && p.s.off < p.text.size() && static_cast<unsigned char>(p.text[p.s.off] - '0') < 10)
        return choiceReserved(p, 3, [&](Parser& p, size_t form) { return parsePrimaryForm(p, form + 1, out); });
      return choiceReserved(p, kPrimaryForms, [&](Parser& p, size_t form) { return parsePrimaryForm(p, form, out); });
    }
    const State start = p.s;
    const Expression* name = nullptr;
    const Outcome r = parseNamePrimary(p, name);
    if (r == ConsumedOk) {
      out = name;
      return ConsumedOk;
    }
    // A reserved word is no name: refused where it begins, beside the forms that fail there, and
    // not past its end as where only an identifier may stand.
    if (r == EmptyError && plainWordIsReserved(p, plainWordAt(p))) p.err.at = start;
    const KeptOutcome named = KeptOutcome::capture(p, r);
    p.s = start;
    return choiceReserved(p, kPrimaryForms, [&](Parser& p, size_t form) {
      if (form != kNameForm) return parsePrimaryForm(p, form, out);
      const Outcome replayed = named.replay(p);
      if (isOk(replayed)) out = name;
      return replayed;
    });
  });
}

}  // namespace corvane::parser

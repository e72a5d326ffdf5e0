/*
 * Reads ranges in the places a declaration, constraint or case choice may hold them, building on
 * the expression parser. The left bound is read first as a whole expression, and `parseRange` then
 * takes the direction and the right bound, so a caller can tell a lone expression from a range by
 * whether a direction follows. Attribute ranges such as `v'range` take a separate path through a
 * storage object and its attribute chain. A null pointer in a result carries meaning: no
 * constraint, a box, or no right bound.
 */
#include "parser/expressions/ranges.h"

#include <type_traits>
#include <variant>

#include "parser/expressions/expression.h"
#include "parser/kernel/expression_memo.h"
#include "parser/expressions/name_suffixes.h"
#include "parser/expressions/storage_object.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

using syntax::Expression;
using syntax::Range;

namespace {

// A relation or a logical expression before "to" or "downto" is no bound: the range is refused
// where its operator stands, as the range whose left bound ends there.
[[gnu::noinline]] Outcome refuseRelationalBound(Parser& p, const State& leftStart) {
  // For `a < b to c` the second reading stops after `a`, because a simple expression leaves `<`
  // unread. The direction is then looked for at `<`, and its failure there is the error that
  // remains, which is why its outcome is dropped.
  p.s = leftStart;
  const Expression* bound = nullptr;
  if (isOk(parseSimpleExpression(p, bound))) {
    syntax::RangeDirection direction{};
    parseDirection(p, direction);
  }
  return ConsumedError;
}

// Whether `e` is a name whose last suffix is a range attribute ("k'range", "t'reverse_range(2)").
bool isRangeAttributeName(const Expression& e) {
  const auto* name = std::get_if<syntax::NameExpr>(&e);
  if (name == nullptr || name->name.suffixes.empty()) return false;
  const syntax::NameModifier& last = name->name.suffixes[name->name.suffixes.size() - 1];
  if (last.kind() != syntax::NameModifier::Kind::Attribute) return false;
  return last.visit([](const auto& suffix) {
    if constexpr (std::is_same_v<std::decay_t<decltype(suffix)>, syntax::NameModifierAttribute>)
      return isFoldedWord(suffix.attributeName, "range") || isFoldedWord(suffix.attributeName, "reverse_range");
    else
      return false;
  });
}

}  // namespace

// `left` must be non-null and already read from `leftStart`, with the parser standing just after
// it. `out` is written only on success.
Outcome parseRange(Parser& p, const State& leftStart, const Expression* left, Range& out) {
  Seq seq(p);
  syntax::RangeDirection direction{};
  const Expression* right = nullptr;
  if (!seq(parseDirection(p, direction))) return seq.fail();
  // Checked only once a direction has been read: without one, `a < b` may be a complete
  // expression, and the caller must still see a failure that consumed nothing.
  if (!isSimpleExpression(*left)) return refuseRelationalBound(p, leftStart);
  if (!seq(parseSimpleExpression(p, right))) return seq.fail();
  out = Range{direction, left, right};
  return seq.ok();
}

Outcome parseTypeRange(Parser& p, Range& out) {
  Seq seq(p);
  const State leftStart = p.s;
  const Expression* left = nullptr;
  if (!seq(parseExpression(p, left))) return seq.fail();
  const State afterLeft = p.s;
  const Outcome r = parseRange(p, leftStart, left, out);
  // Only a missing direction qualifies. A failure after `to` or `downto` has consumed input and
  // stays an error.
  if (r == EmptyError && isRangeAttributeName(*left)) {
    p.s = afterLeft;
    hintFailure(p, afterLeft);
    seq(EmptyOk);
    // The null right bound marks a range given by its attribute alone, with the whole name in the
    // left bound. The direction is just a filler here, so test the right bound before using
    // either.
    out = Range{syntax::RangeDirection::RangeTo, left, nullptr};
    return seq.ok();
  }
  if (!seq(r)) return seq.fail();
  return seq.ok();
}

Outcome parseDirectedRange(Parser& p, Range& out) {
  Seq seq(p);
  const State leftStart = p.s;
  const Expression* left = nullptr;
  if (!seq(parseExpression(p, left))) return seq.fail();
  if (!seq(parseRange(p, leftStart, left, out))) return seq.fail();
  return seq.ok();
}

Outcome parseRangeAttributeSuffix(Parser& p, syntax::AttributeDesignator& out) {
  Seq seq(p);
  if (!seq(matchTok(p, Tok::Tick))) return seq.fail();
  if (!seq(checkNotReserved(p, ReservedSet::AttributeDesignators, out.designator))) return seq.fail();
  if (!seq(parseAttributeArgument(p, out.argument))) return seq.fail();
  return seq.ok();
}

Outcome parseAttributeChain(Parser& p, syntax::AttributeDesignator& out) {
  Seq seq(p);
  if (!seq(parseRangeAttributeSuffix(p, out))) return seq.fail();
  // The attributes before the last one, and the elements selected after them, are not kept.
  for (;;) {
    // Each round overwrites `out`, so `a'b.c'range` ends with `range` as the designator. Once a
    // "." has been taken an attribute must follow, or the whole chain fails.
    bool more = false;
    if (!seq(optional(
            p,
            [&](Parser& q) {
              Seq step(q);
              std::string_view element;
              if (!step(many(q, [&](Parser& r) {
                    Seq select(r);
                    if (!select(lexemeToken(r, Tok::Dot)) || !select(parseIdentifier(r, element))) return select.fail();
                    return select.ok();
                  })))
                return step.fail();
              if (!step(parseRangeAttributeSuffix(q, out))) return step.fail();
              return step.ok();
            },
            &more)))
      return seq.fail();
    if (!more) return seq.ok();
  }
}

Outcome parseDiscreteRange(Parser& p, syntax::RangeConstraint& out) {
  MemoScope scope(p, Rereading::Yes);
  return alt(
      p,
      [&](Parser& p) {
        // The attempt is needed because `v'range` is itself a readable expression: this form
        // consumes all of it before finding no direction, and must give it back for the second
        // form to start at `v`.
        return attempt(p, [&](Parser& p) {
          Range range{};
          const Outcome r = parseDirectedRange(p, range);
          if (isOk(r)) out = syntax::RangeRange{range};
          return r;
        });
      },
      [&](Parser& p) {
        return attempt(p, [&](Parser& p) {
          Seq seq(p);
          syntax::RangeAttribute attribute{};
          if (!seq(parseStorageObject(p, attribute.prefix))) return seq.fail();
          if (!seq(parseAttributeChain(p, attribute.attribute))) return seq.fail();
          out = attribute;
          return seq.ok();
        });
      });
}

Outcome parseRangeConstraint(Parser& p, const syntax::RangeConstraint*& out) {
  MemoScope scope(p);
  out = nullptr;
  bool present = false;
  const Outcome keyword = optional(p, [](Parser& p) { return reservedKw(p, Kw::Range); }, &present);
  // Without the keyword `out` stays null; once it is read, a range is required.
  if (!present) return keyword;
  Seq seq(p);
  seq(keyword);
  syntax::RangeConstraint range{syntax::RangeRange{}};
  if (!seq(parseDiscreteRange(p, range))) return seq.fail();
  out = p.arena->make<syntax::RangeConstraint>(range);
  return seq.ok();
}

// On success a null `out` means the box was read, and a non-null one points to a range in the
// arena.
Outcome parseRangeBox(Parser& p, const Range*& out) {
  MemoScope scope(p);
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        if (!seq(symbol(p, Tok::Box))) return seq.fail();
        out = nullptr;
        return seq.ok();
      },
      [&](Parser& p) {
        Range range{};
        const Outcome r = parseTypeRange(p, range);
        if (isOk(r)) out = p.arena->make<Range>(range);
        return r;
      });
}

// The caller has already read `expression` from `start`. With `1 to 3` it becomes the left bound;
// with a lone `5` the optional range consumes nothing and the expression itself is the choice.
// After `range` it is dropped and both bounds are read afresh.
Outcome parseCaseChoice(Parser& p, const State& start, const Expression* expression, syntax::CaseMatch& out) {
  MemoScope scope(p);
  Range range{};
  // A subtype indication as the range (`natural range 2 to 3`): the tree keeps its range.
  if (atKeyword(p, Kw::Range)) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Range)) || !seq(parseDirectedRange(p, range))) return seq.fail();
    out = syntax::CaseRange{range};
    return seq.ok();
  }
  bool isRange = false;
  const Outcome r = optional(p, [&](Parser& p) { return parseRange(p, start, expression, range); }, &isRange);
  if (!isOk(r)) return r;
  if (isRange) out = syntax::CaseRange{range};
  else out = syntax::CaseExpr{expression};
  return r;
}

}  // namespace corvane::parser

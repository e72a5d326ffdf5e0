#include "parser/kernel/small_vector.h"
#include "parser/expressions/constraints.h"

#include <vector>

#include "parser/kernel/expression_memo.h"
#include "parser/expressions/ranges.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::RangeConstraint;
using syntax::TypeConstraint;

// "(" items separated by "," ")", given back whole on any failure.
template <class List, class Item>
Outcome parseParenthesisedGroup(Parser& p, List& items, Item&& item) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(symbol(p, Tok::LParen))) return seq.fail();
    if (!seq(nonEmptyCommaList(p, items, item))) return seq.fail();
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  });
}

Outcome parseScalarConstraint(Parser& p, RangeConstraint& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Range))) return seq.fail();
  if (!seq(parseDiscreteRange(p, out))) return seq.fail();
  return seq.ok();
}

Outcome parseRecordElementConstraint(Parser& p, syntax::ElementConstraint& out) {
  Seq seq(p);
  const TypeConstraint* constraint = nullptr;
  if (!seq(parseIdentifier(p, out.elementName))) return seq.fail();
  if (!seq(parseTypeConstraint(p, constraint))) return seq.fail();
  out.constraint = *constraint;
  return seq.ok();
}

}  // namespace

Outcome parseSelectedTypeMark(Parser& p, std::string_view& out) {
  const uint32_t start = p.s.off;
  std::string_view name;
  bool selected = false;
  Seq seq(p);
  if (!seq(parseSelectedIdentifier(p, name, &selected))) return seq.fail();
  out = selected ? p.text.substr(start, static_cast<size_t>(name.data() + name.size() - p.text.data()) - start) : name;
  return seq.ok();
}

Outcome parseRangeTypeConstraint(Parser& p, RangeConstraint& out) {
  MemoScope scope(p);
  return alt(
      p, [&](Parser& p) { return parseDiscreteRange(p, out); },
      [&](Parser& p) {
        Seq seq(p);
        syntax::RangeType subtype{};
        if (!seq(parseSelectedTypeMark(p, subtype.typeMark))) return seq.fail();
        if (!seq(parseRangeConstraint(p, subtype.rangeConstraint))) return seq.fail();
        out = subtype;
        return seq.ok();
      },
      [&](Parser& p) {
        // "open" leaves the index range to the object: kept as the word, which prints as written.
        const State start = p.s;
        const Outcome r = reservedKw(p, Kw::Open);
        if (isOk(r)) out = syntax::RangeType{p.text.substr(start.off, 4), nullptr};
        return r;
      });
}

// An index constraint may be followed by the constraint of its element subtype, which may again
// be an index constraint: "(0 to 3)(7 downto 0)". The grammar nests one constraint per group; the
// loop reads the groups one after the other within one sequence and nests the nodes afterwards.
// Only record constraints nest in the text, and they go through the nesting guard.
Outcome parseTypeConstraint(Parser& p, const TypeConstraint*& out) {
  MemoScope scope(p, Rereading::Yes);
  TrackedNesting nesting(p, scope.memo());
  if (nesting.tooDeep()) return nesting.fail();
  Seq seq(p);
  std::vector<syntax::List<RangeConstraint>> indexGroups;
  const TypeConstraint* innermost = nullptr;
  for (;;) {
    const State start = p.s;
    RangeConstraint range{syntax::RangeRange{}};
    Outcome r = parseScalarConstraint(p, range);
    if (isOk(r)) {
      seq(r);
      innermost = p.arena->make<TypeConstraint>(syntax::TypeConstraintScalar{range});
      break;
    }
    if (r == ConsumedError) {
      seq(r);
      return seq.fail();
    }
    Err failed = p.err;
    p.s = start;
    SmallVector<RangeConstraint> ranges;
    r = parseParenthesisedGroup(p, ranges, parseRangeTypeConstraint);
    if (isOk(r)) {
      seq(r);
      indexGroups.push_back(p.arena->copyList(ranges));
      continue;  // then the optional constraint of the element subtype
    }
    failed = mergeErrors(p.err, failed, p.text);
    p.s = start;
    std::vector<syntax::ElementConstraint> elements;
    r = parseParenthesisedGroup(p, elements, parseRecordElementConstraint);
    if (isOk(r)) {
      seq(r);
      innermost = p.arena->make<TypeConstraint>(syntax::TypeConstraintMember{p.arena->copyList(elements)});
      break;
    }
    p.mergeErr(failed);
    p.s = start;
    if (indexGroups.empty()) {
      seq(EmptyError);
      return seq.fail();
    }
    hintFailure(p, start);  // no element constraint after the last index constraint
    seq(EmptyOk);
    break;
  }
  for (size_t i = indexGroups.size(); i-- > 0;)
    innermost = p.arena->make<TypeConstraint>(syntax::TypeConstaintVector{indexGroups[i], innermost});
  out = innermost;
  return seq.ok();
}

Outcome parseOptionalTypeConstraint(Parser& p, const TypeConstraint*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) { return parseTypeConstraint(p, out); });
}

}  // namespace corvane::parser

/*
 * Reads an array type as an index list, "of" and an element subtype. Each index is first tried as
 * a type mark with "range" and otherwise as a discrete range, and the list then holds every index
 * to the form of the first one, unbounded or bounded. Indices gather in a local vector and move to
 * the arena when the list is closed.
 */
#include "parser/declarations/array_type_definition.h"

#include <variant>
#include <vector>

#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/ranges.h"
#include "parser/expressions/constraints.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// type_mark "range" ("<>" | directed range): the type mark and "range" are tried as a unit, and
// commit the index once both are read.
Outcome parseIndexSubtypeWithRange(Parser& p, syntax::Scalar& out) {
  Seq seq(p);
  syntax::ScalarSubtype index{};
  // A discrete range can also begin with a name, so reading a type mark proves nothing until
  // "range" follows. For "color" alone the missing "range" puts the input back before "color", and
  // the caller's second alternative reads it.
  const Outcome head = attempt(p, [&](Parser& p) {
    Seq h(p);
    if (!h(parseSelectedTypeMark(p, index.typeMark))) return h.fail();
    if (!h(reservedKw(p, Kw::Range))) return h.fail();
    return h.ok();
  });
  if (!seq(head)) return seq.fail();
  if (!seq(parseRangeBox(p, index.range))) return seq.fail();
  out = index;
  return seq.ok();
}

Outcome parseIndexSubtypeDefinition(Parser& p, syntax::Scalar& out) {
  return alt(
      p, [&](Parser& p) { return parseIndexSubtypeWithRange(p, out); },
      [&](Parser& p) {
        syntax::RangeConstraint range;
        const Outcome r = parseRangeTypeConstraint(p, range);
        if (isOk(r)) out = syntax::ScalarType{range};
        return r;
      });
}

// Whether an index is "type_mark range <>".
bool isUnbounded(const syntax::Scalar& index) {
  const auto* subtype = std::get_if<syntax::ScalarSubtype>(&index);
  // The box leaves the range pointer null. So "natural range <>" is unbounded, while "natural
  // range 0 to 7" has a range and "0 to 7" is held as another variant member; both count as
  // bounded.
  return subtype != nullptr && subtype->range == nullptr;
}

// "array" "(" indices ")": all of them "type_mark range <>", or none. An index of the other form
// than the first is refused where it begins.
Outcome parseIndexSubtypes(Parser& p, syntax::List<syntax::Scalar>& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Array))) return seq.fail();
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  std::vector<syntax::Scalar> indices;
  auto index = [&](Parser& q, syntax::Scalar& read) {
    // Kept so that an index of the wrong form can be reported at its first character, though it
    // has to be read whole before its form is known.
    const State at = q.s;
    const Outcome r = parseIndexSubtypeDefinition(q, read);
    // The first index has nothing to be compared with and sets the form. In "(natural range <>, 0
    // to 3)" the first is unbounded and the second is not, so the second is refused.
    if (!isOk(r) || indices.empty() || isUnbounded(read) == isUnbounded(indices.front())) return r;
    q.s = at;
    q.failChunk(1, ExpSet());
    // Counts as consumed although the position was just put back, so that no enclosing choice
    // takes the refusal for an item that never began.
    return ConsumedError;
  };
  if (!seq(nonEmptyCommaList(p, indices, index))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  // The vector ends with this function, so the node needs its own copy in the arena.
  out = p.arena->copyList(indices);
  return seq.ok();
}

}  // namespace

Outcome parseArrayTypeDefinition(Parser& p, syntax::TypeDefinition& out) {
  Seq seq(p);
  syntax::ArrayType array{};
  if (!seq(parseIndexSubtypes(p, array.indexSubtypes))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Of))) return seq.fail();
  if (!seq(parseResolvableSubtypeIndication(p, SubtypeEnd::Element, array.elementSubtype))) return seq.fail();
  // The result is written as the last step; a failure in the element subtype leaves it as it was.
  out = syntax::Array{array};
  return seq.ok();
}

}  // namespace corvane::parser

#pragma once

#include <cstdint>

#include "parser/expressions/resolved_subtype.h"
#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// Where the declaration of an object may go on after its subtype indication: ";" (a record
// element, an array's element, an access type's designated subtype), ":=" too (a constant or
// variable), ")" too (an interface), "bus" too (a signal interface); "is" alone (an object alias).
enum class SubtypeEnd : uint8_t { Element, Object, Interface, SignalInterface, Alias };

// Whether a word begins at the current position, and whether the declaration can go on there.
bool beginsWord(const Parser& p);
bool endsSubtype(const Parser& p, SubtypeEnd end);

// A subtype read by `read`, maybe after the name of its resolution function, read by `read` too:
// see parseResolvableSubtypeIndication. `constrained` tells whether a value read has a constraint.
template <class Value, class Read, class Constrained>
Outcome parseResolvable(Parser& p, SubtypeEnd end, Value& out, Read&& read, Constrained&& constrained) {
  const Outcome first = read(p, out);
  if (!isOk(first) || constrained(out) || !beginsWord(p)) return first;
  // The first name was read (a success consumes), so the second's success is the whole one's.
  const State afterFirst = p.s;
  const Hints afterFirstHints = p.h;
  Value resolved{};
  const Outcome second = read(p, resolved);
  if (isOk(second) && endsSubtype(p, end)) {
    out = resolved;
    return ConsumedOk;
  }
  p.s = afterFirst;
  p.h = afterFirstHints;
  return first;
}

// An object's subtype indication, maybe after the name of its resolution function (`resolved
// std_ulogic`), which the tree does not keep. The second name is taken only where a word begins
// after a type mark without constraint and only where the declaration can go on after it (`end`),
// so that what a plain subtype leaves expected stays as it was, and a missing ";" before the next
// declaration's name is still reported there.
Outcome parseResolvableSubtypeIndication(Parser& p, SubtypeEnd end, syntax::Type& out);

}  // namespace corvane::parser

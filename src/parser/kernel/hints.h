#pragma once

#include <cassert>
#include <cstdint>

#include "parser/kernel/items.h"

namespace corvane::parser {

// The expected-item sets a success hands on, newest first. Only the newest set is ever
// looked at on its own (labels replace it, the hidden space consumer drops it), so the
// older sets are kept as one union.
// The sets of an empty list are never read, though the compiler cannot see it through the count.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
struct Hints {
  uint8_t n = 0;  // number of sets in the list, saturating
  ExpSet first;   // the newest set (valid when n > 0)
  ExpSet rest;    // union of the older sets (valid when n > 0)

  // The sets are written when the list gets its first set, and never read before; most
  // successes hand on no hints, so an empty list costs only its count to make and to copy.
  Hints() : first(ExpSet::Unset{}), rest(ExpSet::Unset{}) {}
  Hints(const Hints& o) : n(o.n), first(ExpSet::Unset{}), rest(ExpSet::Unset{}) {
    if (n) {
      first = o.first;
      rest = o.rest;
    }
  }
  Hints& operator=(const Hints& o) {
    n = o.n;
    if (n) {
      first = o.first;
      rest = o.rest;
    }
    return *this;
  }

  static Hints one(const ExpSet& s) {
    Hints h;
    h.n = 1;
    h.first = s;
    h.rest = ExpSet();
    return h;
  }
  bool empty() const { return n == 0; }
  ExpSet all() const {
    if (n == 0) return ExpSet();
    ExpSet s = first;
    s |= rest;
    return s;
  }
  // Drops the newest set; exact for lists of at most two sets, the only ones the hidden parser sees.
  void dropFirst() {
    if (n == 0) return;
    assert(n <= 2);
    first = rest;
    rest = ExpSet();
    --n;
  }
};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// `a` followed by `b` (a's sets are newer).
inline Hints concatHints(const Hints& a, const Hints& b) {
  if (a.n == 0) return b;
  if (b.n == 0) return a;
  Hints h = a;
  h.rest |= b.first;
  h.rest |= b.rest;
  h.n = static_cast<uint8_t>(a.n + b.n > 200 ? 200 : a.n + b.n);
  return h;
}

}  // namespace corvane::parser

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "parser/kernel/error.h"
#include "parser/kernel/hints.h"
#include "parser/kernel/state.h"

namespace corvane::parser {

// What the last long repetition of suffixes left behind (`many` over one suffix), so that the
// same repetition started at one of its later iteration boundaries is answered without reading
// the rest of the chain again. Error recovery tries a statement start at every word it skips:
// inside a name of thousands of suffixes each try would otherwise read the rest of the name,
// and the skip would take quadratic time.
//
// A repetition started at boundary k runs the very iterations k.. of the recorded one, so it ends
// in the same state with the same error; only whether it consumed and its hints depend on k.
struct ChainMemo {
  bool valid = false;
  uint32_t depth = 0;           // nesting depth the repetition ran at
  uint32_t reach = 0;           // deepest nesting reached below `depth`
  std::vector<uint32_t> starts; // offset where each iteration began, the ending attempt's last
  bool failed = false;          // an iteration failed after consuming: the whole failed
  State end;                    // state after the repetition
  Err err;                      // error left after the repetition
  Hints failedHints;            // hints left after a failed repetition
  Hints lastHints;              // hints of the last consuming iteration
  Hints endHints;               // hints of the attempt that ended the repetition
  const void* items = nullptr;  // the successful repetition's items, one per consuming iteration

  // The boundary index of a repetition starting at `off` at `atDepth`, or -1.
  long boundary(uint32_t off, uint32_t atDepth) const {
    if (!valid || atDepth != depth) return -1;
    auto it = std::lower_bound(starts.begin(), starts.end(), off);
    if (it == starts.end() || *it != off) return -1;
    return it - starts.begin();
  }
  size_t iterations() const { return starts.size() - 1; }
  // The hints of a successful repetition started at boundary k.
  Hints hintsFrom(size_t k) const { return k < iterations() ? concatHints(lastHints, endHints) : endHints; }
};

}  // namespace corvane::parser

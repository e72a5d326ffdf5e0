#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "parser/kernel/state.h"

namespace corvane::parser {

// What a recovery skip came to (see skipToResync).
struct ResyncEnd {
  enum Kind : uint8_t { Failed, Stopped, Closed };
  Kind kind = Failed;
  bool closerConsumed = false;  // Closed: the closer reported consuming input
  bool hardFailure = false;     // Failed: in an open block comment or in the stop parser, not at the end
  State at;                     // where the closer or the stop parser matched, or the skip failed
  State end;                    // Closed: after the closer
};

// Which recognizer a skip uses as closer or stop parser: two with equal keys succeed and fail
// alike at every place (a function by its address, a stateless callable by its type, a callable
// with a `resyncKey()` by its type and that key).
struct RecognizerKey {
  uintptr_t tag = 0;
  uint64_t param = 0;
  bool operator==(const RecognizerKey&) const = default;
};

// How recovery skips ended, by where they started or passed. A skip moves on one step at a time
// and decides at each step from that place alone, so from every place one skip passed, another
// with the same closer and stop parser ends the same way. Without this, each unit or region that
// never closes (a package head repeated a thousand times) would skip the whole rest of the file
// again, in quadratic time.
//
// Only skips that went at least `kMarkEvery` steps are remembered: a shorter one costs no more to
// run again than to remember, and a file of short broken items (an error on every line) would
// otherwise keep an entry for each.
//
// A skip's recognizers may nest (an assignment target in a stop parser), and then the outcome can
// depend on the nesting depth (the limit). Each place keeps the depth its skip ran at and how much
// deeper the recognizers went from there on; the outcome holds at another depth when neither run
// reaches the limit, so the constructs open around a broken line (an "if" in each of 250 levels,
// all skipping over the same rest of the file) share one skip.
class ResyncMemo {
 public:
  static constexpr uint32_t kNoKind = UINT32_MAX;
  // Off: every skip runs in full (for comparisons).
  bool remembering = true;
  // Every how many steps a skip leaves a mark: a later skip that joins its path meets one within
  // this many steps, and the memory stays a fraction of the text.
  static constexpr uint32_t kMarkEvery = 64;

  // The number of the skips with these closer and stop parsers; kNoKind once there are too many
  // or when not remembering.
  uint32_t kindOf(const RecognizerKey& closer, const RecognizerKey& stop);

  struct Known {
    uint32_t end;    // index of the ResyncEnd
    uint32_t reach;  // how much deeper than the skip the recognizers went from the place on
  };
  // How a skip of `kind` from `off` at `depth` ends, when a skip passed there; else false.
  bool find(uint32_t kind, uint32_t off, uint32_t depth, Known& out) const;
  const ResyncEnd& end(uint32_t index) const { return ends_[index]; }
  // How many places are remembered, of every kind.
  size_t remembered() const { return used_; }

  // The places a running skip passed, pending its end: `mark()` before the first, `pass` for each
  // with the deepest nesting reached since the one before, then `settle` with how it ended and
  // the deepest nesting reached since the last (or `drop` when it ended otherwise).
  size_t mark() const { return pending_.size(); }
  void pass(size_t mark, uint32_t off, uint32_t deepest);
  void settle(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, const ResyncEnd& end);
  void settleKnown(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, const Known& known);
  void drop(size_t mark) { pending_.resize(mark); }

 private:
  struct Kind {
    RecognizerKey closer;
    RecognizerKey stop;
  };
  struct Passed {
    uint32_t off;
    uint32_t deepest;  // the deepest nesting reached from here to the next place passed
  };
  // Empty when `key` is 0; else key = (kind + 1) << 32 | offset.
  struct Slot {
    uint64_t key = 0;
    uint32_t end = 0;
    uint16_t depth = 0;  // the depth the skip ran at
    uint16_t reach = 0;  // how much deeper its recognizers went from here on
  };
  static constexpr size_t kMaxKinds = 4096;

  void store(uint64_t key, uint32_t end, uint32_t depth, uint32_t reach);
  void settleIndex(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, uint32_t end);
  size_t slotOf(uint64_t key) const;
  void grow();

  std::vector<Kind> kinds_;
  std::vector<ResyncEnd> ends_;
  std::vector<Passed> pending_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
  // A bit per offset of the text, set where a slot of any kind is: a skip looks at every step, and
  // nearly every look finds nothing, so most are answered here, in a sixty-fourth of the text.
  std::vector<uint64_t> marked_;
};

}  // namespace corvane::parser

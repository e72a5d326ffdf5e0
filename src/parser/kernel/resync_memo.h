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
// A skip's recognizers may nest (an assignment target in a stop parser), and then the outcome can
// depend on the nesting depth (the limit): such an outcome is only reused at the depth it was
// found at. One that entered no nesting level holds at every depth.
class ResyncMemo {
 public:
  static constexpr uint32_t kNoKind = UINT32_MAX;
  // Off: every skip runs in full (for comparisons).
  bool remembering = true;
  // Every how many steps a skip leaves a mark: a later skip that joins its path meets one within
  // this many steps, and the memory stays a fraction of the text.
  static constexpr uint32_t kMarkEvery = 16;

  // The number of the skips with these closer and stop parsers; kNoKind once there are too many
  // or when not remembering.
  uint32_t kindOf(const RecognizerKey& closer, const RecognizerKey& stop);

  struct Known {
    uint32_t end;  // index of the ResyncEnd
    bool anyDepth;
  };
  // How a skip of `kind` from `off` at `depth` ends, when a skip passed there; else false.
  bool find(uint32_t kind, uint32_t off, uint32_t depth, Known& out) const;
  const ResyncEnd& end(uint32_t index) const { return ends_[index]; }

  // The places a running skip passed, pending its end: `mark()` before the first, `pass` for each,
  // then `settle` with how it ended (or `drop` when it ended otherwise).
  size_t mark() const { return pending_.size(); }
  void pass(uint32_t off, uint64_t descents) { pending_.push_back({off, descents}); }
  void settle(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, const ResyncEnd& end);
  void settleKnown(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, const Known& known);
  void drop(size_t mark) { pending_.resize(mark); }

 private:
  struct Kind {
    RecognizerKey closer;
    RecognizerKey stop;
  };
  struct Passed {
    uint32_t off;
    uint64_t descents;  // the parser's descents when the skip was there
  };
  // Empty when `key` is 0; else key = (kind + 1) << 32 | offset.
  struct Slot {
    uint64_t key = 0;
    uint32_t end = 0;
    uint32_t depth = 0;  // kAnyDepth when the outcome holds at every depth
  };
  static constexpr uint32_t kAnyDepth = UINT32_MAX;
  static constexpr size_t kMaxKinds = 4096;

  void store(uint64_t key, uint32_t end, uint32_t depth);
  void settleIndex(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, uint32_t end, bool anyDepth);
  size_t slotOf(uint64_t key) const;
  void grow();

  std::vector<Kind> kinds_;
  std::vector<ResyncEnd> ends_;
  std::vector<Passed> pending_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace corvane::parser

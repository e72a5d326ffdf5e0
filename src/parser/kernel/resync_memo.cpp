#include "parser/kernel/resync_memo.h"

#include <bit>
#include <utility>

namespace corvane::parser {
namespace {

constexpr size_t kFirstSlots = 1024;  // a power of two

uint64_t keyOf(uint32_t kind, uint32_t off) { return (uint64_t{kind} + 1) << 32 | off; }

}  // namespace

uint32_t ResyncMemo::kindOf(const RecognizerKey& closer, const RecognizerKey& stop) {
  if (!remembering) return kNoKind;
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i].closer == closer && kinds_[i].stop == stop) return static_cast<uint32_t>(i);
  if (kinds_.size() >= kMaxKinds) return kNoKind;
  kinds_.push_back({closer, stop});
  return static_cast<uint32_t>(kinds_.size() - 1);
}

size_t ResyncMemo::slotOf(uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  // The top bits of the product with a large odd number: the offsets of one kind differ in their
  // low bits only.
  const int shift = 64 - std::countr_zero(slots_.size());
  size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
  while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
  return i;
}

bool ResyncMemo::find(uint32_t kind, uint32_t off, uint32_t depth, Known& out) const {
  if (kind == kNoKind || slots_.empty()) return false;
  const Slot& slot = slots_[slotOf(keyOf(kind, off))];
  if (slot.key == 0 || (slot.depth != kAnyDepth && slot.depth != depth)) return false;
  out = {slot.end, slot.depth == kAnyDepth};
  return true;
}

void ResyncMemo::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot());
  for (const Slot& s : old)
    if (s.key != 0) slots_[slotOf(s.key)] = s;
}

void ResyncMemo::store(uint64_t key, uint32_t end, uint32_t depth) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  Slot& slot = slots_[slotOf(key)];
  if (slot.key == 0) ++used_;
  slot = {key, end, depth};
}

void ResyncMemo::settleIndex(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, uint32_t end,
                             bool anyDepth) {
  for (size_t i = mark; i < pending_.size(); ++i) {
    // From a place after which no recognizer entered a nesting level, the depth cannot matter.
    const bool free = anyDepth && pending_[i].descents == descents;
    store(keyOf(kind, pending_[i].off), end, free ? kAnyDepth : depth);
  }
  pending_.resize(mark);
}

void ResyncMemo::settle(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, const ResyncEnd& end) {
  if (kind == kNoKind || pending_.size() == mark) return drop(mark);
  ends_.push_back(end);
  settleIndex(mark, kind, depth, descents, static_cast<uint32_t>(ends_.size() - 1), true);
}

void ResyncMemo::settleKnown(size_t mark, uint32_t kind, uint32_t depth, uint64_t descents, const Known& known) {
  if (kind == kNoKind) return drop(mark);
  settleIndex(mark, kind, depth, descents, known.end, known.anyDepth);
}

}  // namespace corvane::parser

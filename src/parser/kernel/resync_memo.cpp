#include "parser/kernel/resync_memo.h"

#include <bit>
#include <utility>

#include "parser/kernel/parser.h"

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
  // Every bit of the key stirred into the top ones: the places of one kind are offsets at nearly
  // even steps, which a plain product clusters.
  uint64_t z = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  const int shift = 64 - std::countr_zero(slots_.size());
  size_t i = static_cast<size_t>((z ^ (z >> 31)) >> shift);
  while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
  return i;
}

bool ResyncMemo::find(uint32_t kind, uint32_t off, uint32_t depth, Known& out) const {
  if (kind == kNoKind || off / 64 >= marked_.size() || !(marked_[off / 64] >> (off % 64) & 1)) return false;
  const Slot& slot = slots_[slotOf(keyOf(kind, off))];
  if (slot.key == 0) return false;
  // Two runs agree unless one of them reached the nesting limit.
  if (slot.depth != depth && (slot.depth + slot.reach > kMaxNesting || depth + slot.reach > kMaxNesting)) return false;
  out = {slot.end, slot.reach};
  return true;
}

void ResyncMemo::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot());
  for (const Slot& s : old)
    if (s.key != 0) slots_[slotOf(s.key)] = s;
}

void ResyncMemo::store(uint64_t key, uint32_t end, uint32_t depth, uint32_t reach) {
  const uint32_t off = static_cast<uint32_t>(key);
  if (off / 64 >= marked_.size()) marked_.resize(off / 64 + 1);
  marked_[off / 64] |= uint64_t{1} << (off % 64);
  if ((used_ + 1) * 2 > slots_.size()) grow();
  Slot& slot = slots_[slotOf(key)];
  if (slot.key == 0) ++used_;
  slot = {key, end, static_cast<uint16_t>(depth), static_cast<uint16_t>(reach)};
}

void ResyncMemo::pass(size_t mark, uint32_t off, uint32_t deepest) {
  if (pending_.size() > mark) pending_.back().deepest = deepest;
  pending_.push_back({off, 0});
}

void ResyncMemo::settleIndex(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, uint32_t end) {
  // From each place on, the deepest of its own stretch and of every later one.
  for (size_t i = pending_.size(); i-- > mark;) {
    if (pending_[i].deepest > deepest) deepest = pending_[i].deepest;
    store(keyOf(kind, pending_[i].off), end, depth, deepest - depth);
  }
  pending_.resize(mark);
}

// A skip that passed one place only went fewer than kMarkEvery steps.
void ResyncMemo::settle(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, const ResyncEnd& end) {
  if (kind == kNoKind || pending_.size() < mark + 2) return drop(mark);
  ends_.push_back(end);
  settleIndex(mark, kind, depth, deepest, static_cast<uint32_t>(ends_.size() - 1));
}

void ResyncMemo::settleKnown(size_t mark, uint32_t kind, uint32_t depth, uint32_t deepest, const Known& known) {
  if (kind == kNoKind || pending_.size() < mark + 2) return drop(mark);
  settleIndex(mark, kind, depth, deepest, known.end);
}

}  // namespace corvane::parser

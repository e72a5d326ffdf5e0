#include "parser/kernel/expression_memo.h"

namespace corvane::parser {
namespace {

constexpr uint32_t kInitialSlots = 64;     // a power of two
constexpr size_t kRetainedEntries = 4096;  // what a thread keeps allocated between parses
// The reach of an expression parse that read no expression within it: its own level.
constexpr uint32_t kFlatReach = 1;

// Two runs of one parse agree unless one of them reached the nesting limit.
bool reusableAt(const ExpressionMemoEntry& e, uint32_t depth) {
  if (e.depth == depth) return true;
  return e.depth + e.reach <= kMaxNesting && depth + e.reach <= kMaxNesting;
}

struct ThreadMemo {
  const Parser* owner = nullptr;
  uint32_t scopes = 0;
  ExpressionMemo memo;
};

thread_local ThreadMemo threadMemo;

}  // namespace

uint32_t ExpressionMemo::probeStart(uint32_t off) const {
  return (off * 0x9E3779B1u) & static_cast<uint32_t>(slots_.size() - 1);
}

const ExpressionMemoEntry* ExpressionMemo::find(uint32_t off, ExpressionKind kind, uint32_t depth) const {
  if (slots_.empty()) return nullptr;
  const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
  for (uint32_t i = probeStart(off);; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.generation != generation_) return nullptr;
    if (s.off == off && s.kind == kind) {
      const ExpressionMemoEntry& e = entries_[s.index];
      return reusableAt(e, depth) ? &e : nullptr;
    }
  }
}

void ExpressionMemo::store(uint32_t off, ExpressionKind kind, const ExpressionMemoEntry& entry) {
  if ((entries_.size() + 1) * 2 > slots_.size()) grow();
  const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
  for (uint32_t i = probeStart(off);; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.generation != generation_) {
      s = Slot{generation_, off, static_cast<uint32_t>(entries_.size()), kind};
      entries_.push_back(entry);
      return;
    }
    if (s.off == off && s.kind == kind) {  // a parse at another depth replaces the older one
      entries_[s.index] = entry;
      return;
    }
  }
}

void ExpressionMemo::grow() {
  const size_t size = slots_.empty() ? kInitialSlots : slots_.size() * 2;
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(size, Slot{});
  const uint32_t mask = static_cast<uint32_t>(size - 1);
  for (const Slot& s : old) {
    if (s.generation != generation_) continue;
    uint32_t i = probeStart(s.off);
    while (slots_[i].generation == generation_) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

void ExpressionMemo::clear() {
  if (entries_.capacity() > kRetainedEntries) {  // one huge construct does not keep its memory
    entries_ = {};
    slots_ = {};
    generation_ = 1;
    deepest = 0;
    return;
  }
  entries_.clear();
  deepest = 0;
  if (++generation_ == 0) {  // after 2^32 clears: make stale slots unmistakable again
    slots_.assign(slots_.size(), Slot{});
    generation_ = 1;
  }
}

bool replayExpression(Parser& p, ExpressionMemo& memo, ExpressionKind kind, const syntax::Expression*& out,
                      Outcome& res) {
  const ExpressionMemoEntry* e = memo.find(p.s.off, kind, p.depth);
  if (e == nullptr) return false;
  if (p.depth + e->reach > memo.deepest) memo.deepest = p.depth + e->reach;
  standForNesting(p, e->reach);
  if (p.depth + e->reach > kMaxNesting) p.nestingLimitHit = true;  // as the parse it stands for
  p.s = e->end;
  restoreLeft(p, e->res, e->left.err, e->left.hints);
  if (isOk(e->res)) out = e->value;
  res = e->res;
  return true;
}

void rememberExpression(Parser& p, ExpressionMemo& memo, uint32_t off, ExpressionKind kind, uint32_t depth,
                        uint32_t outerDeepest, Outcome res, const syntax::Expression* value) {
  // Only while some production rereads its text can this parse be asked for again; and one that
  // read no expression within it costs no more to read again than to remember (every element of
  // a long list or operand of a long chain would otherwise keep an entry till the construct ends),
  // unless it stopped at the nesting limit, which is reported once and not reached again.
  const uint32_t reach = memo.deepest - depth;
  if (memo.rereading > 0 && (reach > kFlatReach || depth + reach > kMaxNesting)) {
    ExpressionMemoEntry entry;
    entry.res = res;
    entry.depth = depth;
    entry.reach = reach;
    entry.end = p.s;
    entry.value = isOk(res) ? value : nullptr;
    keepLeft(p, res, entry.left.err, entry.left.hints);
    memo.store(off, kind, entry);
  }
  if (outerDeepest > memo.deepest) memo.deepest = outerDeepest;
}

MemoScope::MemoScope(const Parser& p, Rereading rereading)
    : memo_(nullptr), rereading_(rereading == Rereading::Yes) {
  ThreadMemo& t = threadMemo;
  if (t.scopes == 0) t.owner = &p;
  if (t.owner != &p) return;
  ++t.scopes;
  memo_ = &t.memo;
  if (rereading_) ++memo_->rereading;
}

MemoScope::~MemoScope() {
  if (memo_ == nullptr) return;
  if (rereading_) --memo_->rereading;
  ThreadMemo& t = threadMemo;
  if (--t.scopes == 0) {
    t.memo.clear();
    t.owner = nullptr;
  }
}

}  // namespace corvane::parser

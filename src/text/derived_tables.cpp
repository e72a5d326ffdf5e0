/*
 * Keeps one slot per key, and moves each slot between empty, being made and made by atomic steps.
 * A mutex guards the slot list, and also the copying of a made table against its release; `make`
 * runs with no lock held. A reader finds or adds its slot, then returns the table, waits for its
 * maker, or claims the slot and makes it. A thread working ahead never waits, and may end up with
 * a table of its own that is not kept.
 */
#include "text/derived_tables.h"

namespace corvane::text {
namespace {

thread_local bool workingAhead = false;

}  // namespace

// The earlier value is restored at the end, so with two nested guards the inner one leaves the
// flag set for the outer.
WorkingAhead::WorkingAhead() : before_(workingAhead) { workingAhead = true; }
WorkingAhead::~WorkingAhead() { workingAhead = before_; }

DerivedTables::Table* DerivedTables::find(const void* key) const {
  for (const auto& [made, table] : tables_)
    if (made == key) return table.get();
  return nullptr;
}

// The second search is needed because another thread may add the key between the two locks;
// without it a key could get two slots. The reference stays valid after unlocking, as each table
// is allocated on its own and growing the vector moves only the pointers.
DerivedTables::Table& DerivedTables::slotOf(const void* key) const {
  {
    std::shared_lock lock(mutex_);
    if (Table* slot = find(key)) return *slot;
  }
  std::lock_guard lock(mutex_);
  Table* slot = find(key);
  return slot ? *slot : *tables_.emplace_back(key, std::make_unique<Table>()).second;
}

bool DerivedTables::madeTable(const Table& slot, std::shared_ptr<const void>& table) const {
  std::shared_lock lock(mutex_);
  if (slot.state.load(std::memory_order_acquire) != kMade) return false;
  table = slot.table;
  return true;
}

void DerivedTables::release(const void* key) const {
  // Declared before the lock, so destroyed after it: freeing a large table then blocks no reader.
  std::shared_ptr<const void> released;  // freed outside the lock
  std::lock_guard lock(mutex_);
  Table* slot = find(key);
  State made = kMade;
  // Only a made table is let go; one still being made keeps its state, and its maker goes on
  // undisturbed.
  if (!slot || !slot->state.compare_exchange_strong(made, kEmpty, std::memory_order_acq_rel)) return;
  released = std::move(slot->table);
}

std::shared_ptr<const void> DerivedTables::made(const void* key, bool& beingMade) const {
  std::shared_lock lock(mutex_);
  const Table* slot = find(key);
  const State state = slot ? slot->state.load(std::memory_order_acquire) : kEmpty;
  beingMade = state == kMaking;
  return state == kMade ? slot->table : nullptr;
}

// The pointer is written before the state, so a reader that sees kMade with acquire order also
// sees the table. The caller must hold the claim on the slot.
void DerivedTables::keep(Table& slot, const std::shared_ptr<const void>& table) {
  slot.table = table;
  slot.state.store(kMade, std::memory_order_release);
  slot.state.notify_all();
}

void DerivedTables::giveUp(Table& slot) {
  slot.state.store(kEmpty, std::memory_order_release);
  slot.state.notify_all();
}

bool DerivedTables::claimSlot(Table& slot) {
  State empty = kEmpty;
  return slot.state.compare_exchange_strong(empty, kMaking, std::memory_order_acquire);
}

std::shared_ptr<const void> DerivedTables::makeInto(Table& slot,
                                                    const std::function<std::shared_ptr<const void>()>& make) {
  std::shared_ptr<const void> made;
  try {
    made = make();
  } catch (...) {
    giveUp(slot);
    throw;
  }
  keep(slot, made);
  return made;
}

bool DerivedTables::claim(const void* key) const { return claimSlot(slotOf(key)); }

void DerivedTables::makeClaimed(const void* key, const std::function<std::shared_ptr<const void>()>& make) const {
  makeInto(slotOf(key), make);
}

void DerivedTables::unclaim(const void* key) const { giveUp(slotOf(key)); }

std::shared_ptr<const void> DerivedTables::get(const void* key,
                                               const std::function<std::shared_ptr<const void>()>& make) const {
  {
    std::shared_lock lock(mutex_);
    if (Table* found = find(key); found && found->state.load(std::memory_order_acquire) == kMade) return found->table;
  }
  Table* slot = &slotOf(key);
  auto claimed = [&] { return claimSlot(*slot); };
  std::shared_ptr<const void> made;
  if (workingAhead) {
    // Made outside every lock; kept only where no reader is making it, and never waited for.
    if (madeTable(*slot, made)) return made;
    std::shared_ptr<const void> table = make();
    if (claimed()) {
      keep(*slot, table);
      return table;
    }
    // The claim was lost to another thread: its table is shared if finished by now, otherwise this
    // caller alone uses the one it just made.
    return madeTable(*slot, made) ? made : table;
  }
  // Made outside the table list's lock, once: a second reader of the same table waits for it
  // rather than making it too, and one whose `make` throws leaves it to the next.
  while (true) {
    if (madeTable(*slot, made)) return made;
    const State state = slot->state.load(std::memory_order_acquire);
    if (state == kMade) continue;  // released meanwhile, or made: read again
    if (state == kMaking) {
      // Waking does not mean the table exists: the maker may have given up, so the loop reads the
      // state again and may claim the slot itself.
      slot->state.wait(kMaking, std::memory_order_acquire);
      continue;
    }
    if (!claimed()) continue;
    return makeInto(*slot, make);
  }
}

}  // namespace corvane::text

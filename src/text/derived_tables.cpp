#include "text/derived_tables.h"

namespace corvane::text {
namespace {

thread_local bool workingAhead = false;

}  // namespace

WorkingAhead::WorkingAhead() : before_(workingAhead) { workingAhead = true; }
WorkingAhead::~WorkingAhead() { workingAhead = before_; }

DerivedTables::Table& DerivedTables::slotOf(const void* key) const {
  auto find = [&]() -> Table* {
    for (const auto& [made, table] : tables_)
      if (made == key) return table.get();
    return nullptr;
  };
  {
    std::shared_lock lock(mutex_);
    if (Table* slot = find()) return *slot;
  }
  std::lock_guard lock(mutex_);
  Table* slot = find();
  return slot ? *slot : *tables_.emplace_back(key, std::make_unique<Table>()).second;
}

std::shared_ptr<const void> DerivedTables::made(const void* key, bool& beingMade) const {
  beingMade = false;
  std::shared_lock lock(mutex_);
  for (const auto& [made, table] : tables_) {
    if (made != key) continue;
    const State state = table->state.load(std::memory_order_acquire);
    beingMade = state == kMaking;
    return state == kMade ? table->table : nullptr;
  }
  return nullptr;
}

void DerivedTables::keep(Table& slot, std::shared_ptr<const void> table) {
  slot.table = std::move(table);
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

void DerivedTables::makeInto(Table& slot, const std::function<std::shared_ptr<const void>()>& make) {
  try {
    keep(slot, make());
  } catch (...) {
    giveUp(slot);
    throw;
  }
}

bool DerivedTables::claim(const void* key) const { return claimSlot(slotOf(key)); }

void DerivedTables::makeClaimed(const void* key, const std::function<std::shared_ptr<const void>()>& make) const {
  makeInto(slotOf(key), make);
}

void DerivedTables::unclaim(const void* key) const { giveUp(slotOf(key)); }

std::shared_ptr<const void> DerivedTables::get(const void* key,
                                               const std::function<std::shared_ptr<const void>()>& make) const {
  Table* slot = &slotOf(key);
  auto claimed = [&] { return claimSlot(*slot); };
  if (workingAhead) {
    // Made outside every lock; kept only where no reader is making it, and never waited for.
    if (slot->state.load(std::memory_order_acquire) == kMade) return slot->table;
    std::shared_ptr<const void> table = make();
    if (claimed()) {
      keep(*slot, table);
      return table;
    }
    return slot->state.load(std::memory_order_acquire) == kMade ? slot->table : table;
  }
  // Made outside the table list's lock, once: a second reader of the same table waits for it
  // rather than making it too, and one whose `make` throws leaves it to the next.
  while (true) {
    const State state = slot->state.load(std::memory_order_acquire);
    if (state == kMade) return slot->table;
    if (state == kMaking) {
      slot->state.wait(kMaking, std::memory_order_acquire);
      continue;
    }
    if (!claimed()) continue;
    makeInto(*slot, make);
    return slot->table;
  }
}

}  // namespace corvane::text

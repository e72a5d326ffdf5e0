#include "text/derived_tables.h"

namespace corvane::text {
namespace {

thread_local bool workingAhead = false;

}  // namespace

WorkingAhead::WorkingAhead() : before_(workingAhead) { workingAhead = true; }
WorkingAhead::~WorkingAhead() { workingAhead = before_; }

std::shared_ptr<DerivedTables::Table> DerivedTables::slotOf(const void* key) const {
  auto find = [&]() -> std::shared_ptr<Table> {
    for (const auto& [made, table] : tables_)
      if (made == key) return table;
    return nullptr;
  };
  {
    std::shared_lock lock(mutex_);
    if (std::shared_ptr<Table> slot = find()) return slot;
  }
  std::lock_guard lock(mutex_);
  std::shared_ptr<Table> slot = find();
  return slot ? slot : tables_.emplace_back(key, std::make_shared<Table>()).second;
}

std::shared_ptr<const void> DerivedTables::get(const void* key,
                                               const std::function<std::shared_ptr<const void>()>& make) const {
  std::shared_ptr<Table> slot = slotOf(key);
  if (slot->made.load(std::memory_order_acquire)) return slot->table;
  if (workingAhead) {
    // Made outside every lock; kept only where no reader is making it, and never waited for.
    std::shared_ptr<const void> table = make();
    std::unique_lock lock(slot->making, std::try_to_lock);
    if (!lock.owns_lock()) return table;
    if (!slot->made.load(std::memory_order_relaxed)) {
      slot->table = std::move(table);
      slot->made.store(true, std::memory_order_release);
    }
    return slot->table;
  }
  // Made outside the table list's lock, once: a second reader of the same table waits for it
  // rather than making it too, and one whose `make` throws leaves it to the next.
  std::lock_guard lock(slot->making);
  if (!slot->made.load(std::memory_order_relaxed)) {
    slot->table = make();
    slot->made.store(true, std::memory_order_release);
  }
  return slot->table;
}

}  // namespace corvane::text

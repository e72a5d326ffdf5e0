#include "text/derived_tables.h"

namespace corvane::text {

std::shared_ptr<const void> DerivedTables::get(const void* key,
                                               const std::function<std::shared_ptr<const void>()>& make) const {
  auto find = [&]() -> std::shared_ptr<Table> {
    for (const auto& [made, table] : tables_)
      if (made == key) return table;
    return nullptr;
  };
  std::shared_ptr<Table> slot;
  {
    std::shared_lock lock(mutex_);
    slot = find();
  }
  if (!slot) {
    std::lock_guard lock(mutex_);
    slot = find();
    if (!slot) slot = tables_.emplace_back(key, std::make_shared<Table>()).second;
  }
  // Made outside the lock, once: a second reader of the same table waits for it rather than making
  // it too, and one whose `make` throws leaves it to the next.
  std::call_once(slot->made, [&] { slot->table = make(); });
  return slot->table;
}

}  // namespace corvane::text

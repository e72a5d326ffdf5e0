/*
 * Keeps one made value per parse and unit list, with a short shard lock to find the entry and a
 * once-flag to fill it.
 */
#include "services/denotation/unit_scope_memo.h"

#include <functional>
#include <utility>

namespace corvane::services {

UnitScopeMemo::Made UnitScopeMemo::get(const std::shared_ptr<const parser::ParseResult>& parse,
                                       std::vector<const void*> units, const std::function<Made()>& make) {
  std::shared_ptr<Entry> entry;
  {
    Shard& shard = shards_[std::hash<const void*>{}(parse.get()) / alignof(parser::ParseResult) % kShards];
    std::lock_guard lock(shard.mutex);
    auto& slot = shard.entries[{parse.get(), std::move(units)}];
    if (!slot) {
      slot = std::make_shared<Entry>();
      slot->parse = parse;
    }
    entry = slot;
  }
  // Runs after the shard's lock is released, so a slow `make` holds up only callers with the same
  // key.
  std::call_once(entry->once, [&] { entry->made = make(); });
  return entry->made;
}

}  // namespace corvane::services

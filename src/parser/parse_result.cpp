#include "parser/parse_result.h"

namespace corvane::parser {

const text::LineIndex& ParseResult::lines() const {
  std::call_once(linesMade_, [this] {
    lines_ = std::make_unique<const text::LineIndex>(text ? std::string_view(*text) : std::string_view());
  });
  return *lines_;
}

std::shared_ptr<const void> ParseResult::derived(const void* key,
                                                 const std::function<std::shared_ptr<const void>()>& make) const {
  std::shared_ptr<DerivedTable> slot;
  {
    std::lock_guard lock(derivedMutex_);
    for (const auto& [made, table] : derived_)
      if (made == key) slot = table;
    if (!slot) slot = derived_.emplace_back(key, std::make_shared<DerivedTable>()).second;
  }
  // Made outside the lock, once: a second reader of the same table waits for it rather than making
  // it too, and one whose `make` throws leaves it to the next.
  std::call_once(slot->made, [&] { slot->table = make(); });
  return slot->table;
}

}  // namespace corvane::parser

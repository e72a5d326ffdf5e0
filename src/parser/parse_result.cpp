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
  // Made under the lock: a second reader of the same table waits for it rather than making it too.
  std::lock_guard lock(derivedMutex_);
  for (const auto& [made, table] : derived_)
    if (made == key) return table;
  derived_.emplace_back(key, make());
  return derived_.back().second;
}

}  // namespace corvane::parser

/*
 * Builds the line index on first use and frees it with the parse result.
 */
#include "parser/parse_result.h"

namespace corvane::parser {

ParseResult::~ParseResult() { delete lines_.load(); }

const text::LineIndex& ParseResult::lines() const {
  if (const text::LineIndex* made = lines_.load(std::memory_order_acquire)) return *made;
  auto fresh = std::make_unique<const text::LineIndex>(text ? std::string_view(*text) : std::string_view());
  const text::LineIndex* kept = nullptr;
  // On losing the race, `kept` receives the winner's pointer and `fresh` frees its own copy.
  if (lines_.compare_exchange_strong(kept, fresh.get(), std::memory_order_acq_rel)) return *fresh.release();
  return *kept;
}

}  // namespace corvane::parser

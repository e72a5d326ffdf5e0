#include "text/line_index.h"

#include <algorithm>

namespace corvane::text {

LineIndex::LineIndex(std::string_view text) : text_(text) {
  starts_.push_back(0);
  for (std::size_t at = lineEndFrom(text, 0); at < text.size(); at = lineEndFrom(text, at + 1))
    starts_.push_back(at + 1);
  count_ = starts_.back() == text.size() ? starts_.size() - 1 : starts_.size();
}

std::optional<std::string_view> LineIndex::line(std::int64_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= count_) return std::nullopt;
  const std::size_t start = starts_[index];
  const std::size_t end = static_cast<std::size_t>(index) + 1 < starts_.size() ? starts_[index + 1] - 1 : text_.size();
  return text_.substr(start, end - start);
}

std::size_t LineIndex::lineIndexOf(std::size_t offset) const {
  return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
}

}  // namespace corvane::text

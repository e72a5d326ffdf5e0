/*
 * Scans the text once for line starts and stores them in ascending order, in the narrower vector
 * if offsets fit. Line look-ups index that vector, and offset look-ups search it by halves.
 */
#include "text/line_index.h"

#include <algorithm>

namespace corvane::text {

template <class Offset>
void LineIndex::find(std::vector<Offset>& starts) {
  starts.push_back(0);
  for (std::size_t at = lineEndFrom(text_, 0); at < text_.size(); at = lineEndFrom(text_, at + 1))
    starts.push_back(static_cast<Offset>(at + 1));
  // Kept as long as the text: no room for more.
  starts.shrink_to_fit();
  // For "a\nb\n" the starts are 0, 2 and 4; the last equals the size, so it opens no line and the
  // count is 2. An empty text has the single start 0 and count 0.
  count_ = starts.back() == text_.size() ? starts.size() - 1 : starts.size();
}

LineIndex::LineIndex(std::string_view text) : text_(text) {
  if (text.size() < UINT32_MAX)
    find(narrow_);
  else
    find(wide_);
}

std::optional<std::string_view> LineIndex::line(std::int64_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= count_) return std::nullopt;
  const std::size_t starts = narrow_.empty() ? wide_.size() : narrow_.size();
  const std::size_t start = lineStart(static_cast<std::size_t>(index));
  // One byte before the next start is the line end, which is left out.
  const std::size_t end =
      static_cast<std::size_t>(index) + 1 < starts ? lineStart(static_cast<std::size_t>(index) + 1) - 1 : text_.size();
  return text_.substr(start, end - start);
}

std::size_t LineIndex::lineIndexOf(std::size_t offset) const {
  auto indexIn = [&](const auto& starts) {
    // The last start not above the offset: with starts 0, 2 and 4, offset 3 gives index 1.
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
  };
  return narrow_.empty() ? indexIn(wide_) : indexIn(narrow_);
}

}  // namespace corvane::text

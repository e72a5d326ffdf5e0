#include "services/queries/text_lines.h"

namespace corvane::services {

std::optional<std::string_view> lineOfText(std::string_view contents, int64_t index) {
  if (index < 0) return std::nullopt;
  std::size_t start = 0;
  for (int64_t line = 0; line < index; ++line) {
    std::size_t feed = contents.find('\n', start);
    if (feed == std::string_view::npos) return std::nullopt;
    start = feed + 1;
  }
  if (start >= contents.size()) return std::nullopt;
  std::size_t feed = contents.find('\n', start);
  return contents.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
}

}  // namespace corvane::services

#include "services/queries/text_lines.h"

#include "parser/kernel/state.h"

namespace corvane::services {

std::optional<std::string_view> lineOfText(std::string_view contents, int64_t index) {
  if (index < 0) return std::nullopt;
  std::size_t start = 0;
  for (int64_t line = 0; line < index; ++line) {
    std::size_t end = parser::lineEndFrom(contents, start);
    if (end == contents.size()) return std::nullopt;
    start = end + 1;
  }
  if (start >= contents.size()) return std::nullopt;
  return contents.substr(start, parser::lineEndFrom(contents, start) - start);
}

}  // namespace corvane::services

/*
 * Finds a line by index, the line a view begins on, and a tab-aware column, each by a scan from
 * the start of the text or line.
 */
#include "services/queries/text_lines.h"

#include "parser/kernel/state.h"
#include "text/utf8.h"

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

int64_t parserColumnOf(std::string_view line, int64_t codePoints) {
  int64_t column = 1;
  uint32_t at = 0;
  for (int64_t seen = 0; seen < codePoints; ++seen) {
    // For "ab" and 5 code points, two steps give column 3 and the 3 left over make it 6.
    if (at >= line.size()) return column + (codePoints - seen);
    if (line[at] == '\t') {
      column = parser::nextTabStop(column);
    } else {
      ++column;
    }
    uint32_t length = 0;
    text::decodeAt(line, at, length);
    at += length;
  }
  return column;
}

std::optional<uint32_t> lineOfView(std::string_view text, std::string_view view) {
  const char* begin = text.data();
  if (view.data() < begin || view.data() >= begin + text.size()) return std::nullopt;
  const std::size_t offset = static_cast<std::size_t>(view.data() - begin);
  uint32_t line = 1;
  for (std::size_t start = 0;;) {
    const std::size_t end = parser::lineEndFrom(text, start);
    // With `<=` the line end itself counts to the line it closes.
    if (offset <= end) return line;
    ++line;
    start = end + 1;
  }
}

}  // namespace corvane::services

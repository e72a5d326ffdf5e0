/*
 * Converts between places in a line and the units that columns are counted in: parser columns with
 * tab stops, and UTF-16 units for names.
 */
#include "services/denotation/text_lines.h"

#include "parser/kernel/state.h"
#include "text/utf8.h"

namespace corvane::services {

int64_t parserColumnOf(std::string_view line, int64_t codePoints) {
  int64_t column = 1;
  uint32_t at = 0;
  for (int64_t seen = 0; seen < codePoints; ++seen) {
    // For "ab" and 5 code points, the column is 3 after both letters and the 3 missing ones make
    // it 6.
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

NamePlace namePlaceOfView(const parser::ParseResult& parse, std::string_view name) {
  const text::LineIndex& lines = parse.lines();
  const std::string_view text = lines.text();
  // The offset below is a pointer difference, meaningful only for a view inside the text.
  if (name.empty() || name.data() < text.data() || name.data() + name.size() > text.data() + text.size()) return {};
  const auto offset = static_cast<std::size_t>(name.data() - text.data());
  const std::size_t line = lines.lineIndexOf(offset);
  const std::size_t start = lines.lineStart(line);
  return {static_cast<uint32_t>(line + 1), text::utf16Length(text.substr(start, offset - start)),
          text::utf16Length(name)};
}

}  // namespace corvane::services

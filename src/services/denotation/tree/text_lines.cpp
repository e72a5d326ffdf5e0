/*
 * Turns a view into the parse's text back into a place by pointer arithmetic: lines count from 1,
 * columns from 0, both column and length in UTF-16 units.
 */
#include "services/denotation/tree/text_lines.h"

#include "text/utf8.h"

namespace corvane::services {

NamePlace namePlaceOfView(const parser::ParseResult& parse, std::string_view name) {
  const text::LineIndex& lines = parse.lines();
  const std::string_view text = lines.text();
  // The subtraction below holds only within one buffer.
  if (name.empty() || name.data() < text.data() || name.data() + name.size() > text.data() + text.size()) return {};
  const auto offset = static_cast<std::size_t>(name.data() - text.data());
  const std::size_t line = lines.lineIndexOf(offset);
  const std::size_t start = lines.lineStart(line);
  return {static_cast<uint32_t>(line + 1), text::utf16Length(text.substr(start, offset - start)),
          text::utf16Length(name)};
}

}  // namespace corvane::services

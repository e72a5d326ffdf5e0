#include "services/symbols/name_place.h"

#include "parser/kernel/state.h"
#include "text/utf8.h"

namespace corvane::services {

NamePlace namePlaceOf(std::string_view text, const syntax::SourcePos& from, std::string_view name) {
  const char* begin = text.data();
  if (name.empty() || text.empty() || name.data() < begin + from.offset ||
      name.data() + name.size() > begin + text.size())
    return {};
  const auto offset = static_cast<uint32_t>(name.data() - begin);
  // The line is the parser's count from the construct's start; the name's line begins after the
  // last line end before it.
  parser::State at{from.offset, from.line, from.col};
  parser::advance(at, text, offset - from.offset);
  const std::size_t lineBreak = text.substr(0, offset).find_last_of("\r\n");
  const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
  return {at.line, text::utf16Length(text.substr(lineStart, offset - lineStart)), text::utf16Length(name)};
}

}  // namespace corvane::services

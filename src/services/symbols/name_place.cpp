#include "services/symbols/name_place.h"

#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::services {

NamePlace NamePlacer::placeOf(const syntax::SourcePos& from, std::string_view name) {
  const char* begin = text_.data();
  if (name.empty() || text_.empty() || name.data() < begin + from.offset ||
      name.data() + name.size() > begin + text_.size())
    return {};
  const auto offset = static_cast<uint32_t>(name.data() - begin);
  if (!counting_ || offset < offset_) {
    // The line is the parser's count at `from`; its start is after the last line end before it.
    const std::size_t lineBreak = text_.substr(0, from.offset).find_last_of("\r\n");
    const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    bytesRead_ += from.offset - lineStart;
    counting_ = true;
    offset_ = from.offset;
    line_ = from.line;
    units_ = text::utf16Length(text_.substr(lineStart, from.offset - lineStart));
  }
  bytesRead_ += offset - offset_ + name.size();
  // Line ends as the parser counts them.
  for (; offset_ < offset; ++offset_) {
    if (text::endsLine(text_, offset_)) {
      ++line_;
      units_ = 0;
    } else {
      units_ += text::utf16UnitsBegunBy(static_cast<unsigned char>(text_[offset_]));
    }
  }
  return {line_, units_, text::utf16Length(name)};
}

NamePlace namePlaceOf(std::string_view text, const syntax::SourcePos& from, std::string_view name) {
  return NamePlacer(text).placeOf(from, name);
}

}  // namespace corvane::services

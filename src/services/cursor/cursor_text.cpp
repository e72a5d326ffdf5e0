#include "services/cursor/cursor_text.h"

#include "parser/lexical/char_classes.h"
#include "services/cursor/text_pieces.h"

namespace corvane::services {
namespace {

// White space, a line end or the text's end.
bool isBlankAt(std::string_view t, std::size_t at) {
  return at >= t.size() || parser::isAsciiBlank(static_cast<unsigned char>(t[at]));
}

}  // namespace

CursorText cursorTextAt(std::string_view t, std::size_t offset) {
  if (offset > t.size()) offset = t.size();
  // Only a block comment reaches across lines: without one before the place, its line tells.
  std::size_t from = 0;
  if (t.substr(0, offset).find("/*") == std::string_view::npos) {
    const std::size_t lineBreak = t.substr(0, offset).find_last_of("\r\n");
    from = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
  }
  CursorText found = CursorText::Code;
  bool inside = false;
  forEachTextPiece(t, from, [&](TextPiece piece, std::size_t begin, std::size_t end, bool toLineEnd) {
    if (begin > offset) return false;
    if (piece != TextPiece::Comment && piece != TextPiece::String) return true;
    // A cursor at the end of a comment or literal left open is still in it.
    inside = offset < end || (toLineEnd && offset == end);
    if (inside) found = piece == TextPiece::Comment ? CursorText::Comment : CursorText::String;
    return !inside;
  });
  if (inside) return found;
  return isBlankAt(t, offset) && (offset == 0 || isBlankAt(t, offset - 1)) ? CursorText::Blank : CursorText::Code;
}

}  // namespace corvane::services

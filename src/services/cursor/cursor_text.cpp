#include "services/cursor/cursor_text.h"

#include <algorithm>
#include <iterator>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "services/cursor/text_pieces.h"
#include "text/line_index.h"

namespace corvane::services {
namespace {

// White space, a line end or the text's end.
bool isBlankAt(std::string_view t, std::size_t at) {
  return at >= t.size() || parser::isAsciiBlank(static_cast<unsigned char>(t[at]));
}

}  // namespace

BlockComments blockCommentsOf(std::string_view t) {
  BlockComments found;
  const std::size_t first = t.find(parser::tokenText(parser::Tok::BlockCommentStart));
  if (first == std::string_view::npos) return found;
  // No piece before the line of the first "/*" is open at a line's end; none after the last "/*"
  // begins a block comment.
  const std::size_t last = t.rfind(parser::tokenText(parser::Tok::BlockCommentStart));
  const std::size_t lineBreak = t.substr(0, first).find_last_of("\r\n");
  forEachTextPiece(t, lineBreak == std::string_view::npos ? 0 : lineBreak + 1,
                   [&](TextPiece piece, std::size_t begin, std::size_t end, bool open) {
                     if (begin > last) return false;
                     if (piece == TextPiece::Comment && parser::startsBlockComment(t, begin))
                       found.spans.emplace_back(begin, open ? std::string_view::npos : end);
                     return true;
                   });
  return found;
}

CursorText cursorTextAt(std::string_view t, std::size_t offset, const BlockComments& comments, std::size_t* read) {
  if (offset > t.size()) offset = t.size();
  // In the last block comment that begins at or before the place, or read from the place's line,
  // after that comment where it ends on the line.
  const auto after = std::upper_bound(comments.spans.begin(), comments.spans.end(), offset,
                                      [](std::size_t at, const auto& span) { return at < span.first; });
  std::size_t from = 0;
  if (after != comments.spans.begin()) {
    if (offset < std::prev(after)->second) {
      if (read) *read = 0;
      return CursorText::Comment;
    }
    from = std::prev(after)->second;
  }
  // The line's start: a carriage return before a line feed is a character of its line.
  for (std::size_t end = offset; end > from;) {
    const std::size_t lineBreak = t.substr(from, end - from).find_last_of("\r\n");
    if (lineBreak == std::string_view::npos) break;
    if (text::endsLine(t, from + lineBreak)) {
      from += lineBreak + 1;
      break;
    }
    end = from + lineBreak;
  }
  return cursorTextFrom(t, from, offset, read);
}

CursorText cursorTextFrom(std::string_view t, std::size_t from, std::size_t offset, std::size_t* read) {
  if (offset > t.size()) offset = t.size();
  if (read) *read = offset - from;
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

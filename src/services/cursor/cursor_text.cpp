#include "services/cursor/cursor_text.h"

#include <algorithm>

#include "parser/kernel/state.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"

namespace corvane::services {
namespace {

using parser::byteAt;

// The end of the text between two `mark`s that begins at `open` (a doubled mark inside reads as
// one), just after the closing mark; such a text ends at its line's end at the latest.
std::size_t quotedEnd(std::string_view t, std::size_t open, char mark, bool& closed) {
  const std::size_t lineEnd = parser::lineEndFrom(t, open + 1);
  for (std::size_t at = open + 1; at < lineEnd; ++at) {
    if (t[at] != mark) continue;
    if (byteAt(t, at + 1) == static_cast<unsigned char>(mark)) {
      ++at;
      continue;
    }
    closed = true;
    return at + 1;
  }
  closed = false;
  return lineEnd;
}

// White space, a line end or the text's end.
bool isBlankAt(std::string_view t, std::size_t at) {
  return at >= t.size() || parser::isAsciiBlank(static_cast<unsigned char>(t[at]));
}

// Whether the offset lies in [begin, end), or at `end` too for a text that runs to its line's end.
bool holds(std::size_t begin, std::size_t end, bool toLineEnd, std::size_t offset) {
  return offset >= begin && (offset < end || (toLineEnd && offset == end));
}

}  // namespace

CursorText cursorTextAt(std::string_view t, std::size_t offset) {
  if (offset > t.size()) offset = t.size();
  // Only a block comment reaches across lines: without one before the place, its line tells.
  std::size_t at = 0;
  if (t.substr(0, offset).find("/*") == std::string_view::npos) {
    const std::size_t lineBreak = t.substr(0, offset).find_last_of("\r\n");
    at = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
  }
  bool afterName = false;  // a tick here is an attribute's or a qualified expression's
  while (at <= offset && at < t.size()) {
    const unsigned char c = static_cast<unsigned char>(t[at]);
    if (parser::startsLineComment(t, at)) {
      const std::size_t end = parser::lineCommentEnd(t, at + 2);
      if (holds(at, end, true, offset)) return CursorText::Comment;
      at = end;
    } else if (parser::startsBlockComment(t, at)) {
      const std::size_t close = parser::blockCommentEnd(t, at);
      const std::size_t end = std::min(close, t.size());
      if (holds(at, end, close == std::string_view::npos, offset)) return CursorText::Comment;
      at = end;
    } else if (parser::isWordOrNonAsciiByte(c)) {
      std::size_t end = at;
      while (end < t.size() && parser::isWordOrNonAsciiByte(byteAt(t, end))) ++end;
      if (byteAt(t, end) == static_cast<unsigned char>(parser::kStringQuote)) {  // a bit-string literal's base
        bool closed = false;
        const std::size_t literalEnd = quotedEnd(t, end, parser::kStringQuote, closed);
        if (holds(at, literalEnd, !closed, offset)) return CursorText::String;
        at = literalEnd;
      } else {
        at = end;
      }
      afterName = true;
      continue;
    } else if (c == static_cast<unsigned char>(parser::kStringQuote)) {
      bool closed = false;
      const std::size_t end = quotedEnd(t, at, parser::kStringQuote, closed);
      if (holds(at, end, !closed, offset)) return CursorText::String;
      at = end;
    } else if (c == static_cast<unsigned char>(parser::kExtendedIdentifierMark)) {
      bool closed = false;
      at = quotedEnd(t, at, parser::kExtendedIdentifierMark, closed);
      afterName = true;
      continue;
    } else if (!afterName && parser::isOneByteCharacterLiteralAt(t, at)) {
      at += 3;
    } else {
      afterName = c == ')';
      ++at;
      continue;
    }
    afterName = false;
  }
  return isBlankAt(t, offset) && (offset == 0 || isBlankAt(t, offset - 1)) ? CursorText::Blank : CursorText::Code;
}

}  // namespace corvane::services

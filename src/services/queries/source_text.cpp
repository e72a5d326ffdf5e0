/*
 * Turns byte offsets into the parser's line and column, and walks backwards over blanks and line
 * comments to where code ends. For a position, the line index gives the line's start and
 * parser::advance counts from there. codeEndBefore goes line by line, cutting each at the `--`
 * that lineCommentStart finds.
 */
#include "services/queries/source_text.h"

#include <algorithm>

#include "parser/kernel/state.h"
#include "parser/lexical/char_classes.h"
#include "services/cursor/text_pieces.h"

namespace corvane::services {

syntax::SourcePos SourceText::positionOf(std::size_t offset) const {
  const std::string_view text = lines_.text();
  offset = std::min(offset, text.size());
  return positionOn(lines_.lineIndexOf(offset), offset);
}

// `offset` must not lie before the line's start, as the difference is unsigned. Only this line's
// bytes are walked, not the text from its beginning.
syntax::SourcePos SourceText::positionOn(std::size_t index, std::size_t offset) const {
  const std::string_view text = lines_.text();
  const std::size_t start = lines_.lineStart(index);
  parser::State state{static_cast<uint32_t>(start), static_cast<uint32_t>(index + 1), 1};
  parser::advance(state, text, static_cast<uint32_t>(offset - start));
  syntax::SourcePos position;
  position.offset = static_cast<uint32_t>(offset);
  position.line = state.line;
  position.col = state.col;
  return position;
}

namespace {

// Where the line that holds the byte before `end` begins (0 for the first line).
std::size_t lineStartBefore(std::string_view text, std::size_t end) {
  for (std::size_t at = end; at > 0; --at) {
    if ((text[at - 1] == '\n' || text[at - 1] == '\r') && parser::endsLine(text, at - 1)) return at;
  }
  return 0;
}

}  // namespace

std::size_t codeEndBefore(std::string_view text, std::size_t offset) {
  std::size_t end = std::min(offset, text.size());
  while (true) {
    const std::size_t start = lineStartBefore(text, end);
    end = start + lineCommentStart(text.substr(start, end - start));
    while (end > start && parser::isAsciiBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    if (end > start || start == 0) return end;
    // For "a;\r\n  " and offset 6, the last line trims to its start, 4; `end` steps to the line
    // feed at 3, then to the carriage return at 2, which is the result.
    end = start - 1;  // the line end before this line
    if (end > 0 && text[end] == '\n' && text[end - 1] == '\r') --end;
  }
}

std::size_t lineCommentStart(std::string_view line) {
  std::size_t start = line.size();
  forEachTextPiece(line, 0, [&](TextPiece piece, std::size_t begin, std::size_t, bool) {
    if (piece != TextPiece::Comment || !parser::startsLineComment(line, begin)) return true;
    start = begin;
    return false;
  });
  return start;
}

}  // namespace corvane::services

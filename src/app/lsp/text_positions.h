#pragma once

// Positions in a document as the editor counts them (lines from 0, characters
// in UTF-16 code units) and as the parser counts them (lines and columns from
// 1, a tab advancing to the next stop of 8, every other character one column).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "text/line_index.h"

namespace corvane::app::lsp {

// The positions of a text over its line index (text/line_index.h), so that a position converts
// in time proportional to its line's length, wherever the line is.
class TextLines {
 public:
  // Indexes the text, which must outlive this.
  explicit TextLines(std::string_view text);
  // Over an index already made, which this shares.
  explicit TextLines(std::shared_ptr<const text::LineIndex> lines);

  // The line with this zero-based index, without its line end (a carriage
  // return before a line feed stays); absent when the text has no such line.
  // The text after the last line end is a line only when it is not empty.
  std::optional<std::string_view> line(std::int64_t index) const;

  // The editor's position of a parser position; a position on a line the
  // text does not have keeps its column minus 1 as the character.
  struct Position {
    std::int64_t line = 0;
    std::int64_t character = 0;
  };
  Position protocolPosition(std::int64_t line, std::int64_t column) const;

  // The byte offset of an editor's position: a character past its line's end is the line's end
  // (before its line break), and a line past the text's last is the text's end.
  std::size_t offsetOf(Position position) const;

  // The editor's end of a text that begins at the parser's `column` on `line` and spans
  // `codePoints` code points, or the whole word (at least the character) that begins there when
  // that is longer; cut at
  // the end of the line. A text that holds nothing of its line ends where it begins, unless a
  // line break ends that line: then the text is the break, up to the start of the next line.
  Position textEnd(std::int64_t line, std::int64_t column, std::int64_t codePoints) const;

 private:
  std::shared_ptr<const text::LineIndex> lines_;
};

// The code points before a UTF-16 offset; an offset inside a surrogate pair
// counts the pair's character as before it. Clamped to the line.
std::int64_t codePointsBeforeUnit(std::string_view line, std::int64_t units);

// The parser's zero-based column (its column minus 1) of a UTF-16 offset;
// offsets past the line's end count one column each.
std::int64_t columnOfUnit(std::string_view line, std::int64_t units);

// The UTF-16 offset of the parser's one-based column: a column inside a tab's
// span is the tab's own offset; columns past the line's end add one unit each.
std::int64_t unitOfColumn(std::string_view line, std::int64_t column);

}  // namespace corvane::app::lsp

#pragma once

// A parsed text over its line index, to turn byte offsets into the parser's
// positions (lines and columns from 1, a tab stepping to the next stop of 8, the
// lines as text/line_index.h counts them); and where the code before a place ends.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/tree.h"
#include "text/line_index.h"

namespace corvane::services {

class SourceText {
 public:
  // Over the text's index, which must outlive this.
  explicit SourceText(const text::LineIndex& lines) : lines_(lines) {}

  std::string_view text() const { return lines_.text(); }
  // The parser's position of an offset.
  syntax::SourcePos positionOf(std::size_t offset) const;
  // The same for an offset (at most the text's size) on the line with this index.
  syntax::SourcePos positionOn(std::size_t line, std::size_t offset) const;
  const text::LineIndex& lines() const { return lines_; }

 private:
  const text::LineIndex& lines_;
};

// The offset just after the last character of code before `offset` in `text`: white space and
// line comments before it are passed over (0 when only they precede it).
std::size_t codeEndBefore(std::string_view text, std::size_t offset);

// The offset of the `--` that begins a line comment in `line`, outside literals, extended
// identifiers and block comments; the line's size when it holds none.
std::size_t lineCommentStart(std::string_view line);

}  // namespace corvane::services

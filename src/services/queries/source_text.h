#pragma once

// A parsed text indexed by its lines, to turn byte offsets into the parser's
// positions (lines and columns from 1, a tab stepping to the next stop of 8, a
// line ended by a line feed, a carriage return before one, or a lone carriage
// return); and where the code before a place ends.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/tree.h"

namespace corvane::services {

class SourceText {
 public:
  explicit SourceText(std::string_view text);

  std::string_view text() const { return text_; }
  // The parser's position of an offset.
  syntax::SourcePos positionOf(std::size_t offset) const;

 private:
  std::size_t lineIndexOf(std::size_t offset) const;

  std::string_view text_;
  std::vector<std::size_t> starts_;  // the offset where each line begins
};

// The offset just after the last character of code before `offset` in `text`: white space and
// line comments before it are passed over (0 when only they precede it).
std::size_t codeEndBefore(std::string_view text, std::size_t offset);

// The offset of the `--` that begins a line comment in `line`, outside string and character
// literals; the line's size when it holds none.
std::size_t lineCommentStart(std::string_view line);

}  // namespace corvane::services

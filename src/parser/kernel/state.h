#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::parser {

inline constexpr uint32_t kTabWidth = 8;
// The column (from 1) after a tab that stands at `col`: the next tab stop.
template <class Column>
constexpr Column nextTabStop(Column col) {
  return col + static_cast<Column>(kTabWidth) - ((col - 1) % static_cast<Column>(kTabWidth));
}

// A parser position. Within one parse, positions grow strictly with the byte offset,
// so states and errors are compared by offset alone.
struct State {
  uint32_t off = 0;
  uint32_t line = 1;
  uint32_t col = 1;
};

// Line ends as every reader counts them (text/line_index.h).
using text::endsLine;
using text::lineEndFrom;

// Moves the position over `n` bytes of valid UTF-8 starting at `text[s.off]`: a line end (see
// endsLine) starts a new line, a tab moves to the next tab stop, every other code point adds one
// column.
inline void advance(State& s, std::string_view text, uint32_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data()) + s.off;
  const unsigned char* e = p + n;
  const unsigned char* textEnd = reinterpret_cast<const unsigned char*>(text.data()) + text.size();
  uint32_t line = s.line, col = s.col;
  for (; p < e; ++p) {
    unsigned char c = *p;
    if (c == '\n' || (c == '\r' && (p + 1 == textEnd || p[1] != '\n'))) {
      ++line;
      col = 1;
    } else if (c == '\t') {
      col = nextTabStop(col);
    } else if (!text::isContinuationByte(c)) {
      ++col;
    }
  }
  s.off += n;
  s.line = line;
  s.col = col;
}

// Advance over ASCII text without tabs or line feeds (tokens and keywords).
inline void advancePlain(State& s, uint32_t n) {
  s.off += n;
  s.col += n;
}

}  // namespace corvane::parser

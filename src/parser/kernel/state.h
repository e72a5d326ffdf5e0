#pragma once

#include <cstdint>

namespace corvane::parser {

inline constexpr uint32_t kTabWidth = 8;

// A parser position. Within one parse, positions grow strictly with the byte offset,
// so states and errors are compared by offset alone.
struct State {
  uint32_t off = 0;
  uint32_t line = 1;
  uint32_t col = 1;
};

// Moves the position over `n` bytes of valid UTF-8 starting at `text + s.off`:
// a line feed starts a new line, a tab moves to the next tab stop, every other
// code point (carriage return included) adds one column.
inline void advance(State& s, const char* text, uint32_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + s.off;
  const unsigned char* e = p + n;
  uint32_t line = s.line, col = s.col;
  for (; p < e; ++p) {
    unsigned char c = *p;
    if (c == '\n') {
      ++line;
      col = 1;
    } else if (c == '\t') {
      col = col + kTabWidth - ((col - 1) % kTabWidth);
    } else if ((c & 0xC0) != 0x80) {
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

#pragma once

#include <array>
#include <cstdint>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// What a byte can begin between two tokens.
enum class TriviaByte : uint8_t { Other, Blank, LineFeed, CarriageReturn, Tab, MaybeWhiteSpace, Hyphen, Slash };

inline constexpr std::array<TriviaByte, 256> kTriviaByteClass = [] {
  using enum TriviaByte;
  std::array<TriviaByte, 256> t{};
  t[' '] = t['\v'] = t['\f'] = Blank;
  t['\n'] = LineFeed;
  t['\r'] = CarriageReturn;
  t['\t'] = Tab;
  t[0xC2] = t[0xE1] = t[0xE2] = t[0xE3] = MaybeWhiteSpace;  // lead bytes of the white space above ASCII
  t['-'] = Hyphen;
  t['/'] = Slash;
  return t;
}();

// The space consumer from where a byte that may begin white space or a comment stands.
Outcome skipSpaceAfterToken(Parser& p);

// Skips everything between two tokens: runs of white space, "--" line comments and "/*" "*/"
// block comments, in any order. Hidden: after white space or a line comment it hands on
// {"--", "/*", white space}; after a block comment, or when nothing was skipped, no hints.
// Fails only on a block comment that is not closed (consumed, at the end of the input).
inline Outcome spaceConsumer(Parser& p) {
  // Most tokens are followed directly by the next one.
  if (p.atEnd() || kTriviaByteClass[p.peek()] == TriviaByte::Other) return p.okEmpty();
  return skipSpaceAfterToken(p);
}

// One run of white-space characters, taken in one step; hint {white space}.
// Fails empty, expecting the label "white space", when none stands here.
Outcome skipWhiteSpaceRun(Parser& p);

// One "--" comment up to, not including, the end of its line (a line feed or a carriage
// return); hint {character}.
// Fails empty, expecting "--", when no comment starts here.
Outcome skipLineComment(Parser& p);

// Byte length of the white-space character at `off`, or 0 when none stands there. White space is
// U+0009-U+000D, U+0020, U+00A0, U+1680, U+2000-U+200A, U+202F, U+205F and U+3000.
inline uint32_t whiteSpaceLengthAt(std::string_view text, uint32_t off) {
  const auto* q = reinterpret_cast<const unsigned char*>(text.data()) + off;
  const size_t left = text.size() - off;
  const unsigned char c = q[0];
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  switch (c) {
    case 0xC2: return left >= 2 && q[1] == 0xA0 ? 2 : 0;
    case 0xE1: return left >= 3 && q[1] == 0x9A && q[2] == 0x80 ? 3 : 0;
    case 0xE2:
      if (left < 3) return 0;
      if (q[1] == 0x80) return q[2] <= 0x8A || q[2] == 0xAF ? 3 : 0;
      return q[1] == 0x81 && q[2] == 0x9F ? 3 : 0;
    case 0xE3: return left >= 3 && q[1] == 0x80 && q[2] == 0x80 ? 3 : 0;
    default: return 0;
  }
}

}  // namespace corvane::parser

#pragma once

#include <string_view>

namespace corvane::parser {

// ASCII character tests (never locale-dependent).
constexpr bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isDigitOrUnderscore(unsigned char c) { return isAsciiDigit(c) || c == '_'; }
constexpr bool isExtendedDigit(unsigned char c) {
  return isDigitOrUnderscore(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr char asciiLower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); }
// Whether every byte of `text` is ASCII.
constexpr bool isAsciiText(std::string_view text) {
  unsigned char any = 0;
  for (unsigned char c : text) any |= c;
  return any < 0x80;
}

}  // namespace corvane::parser

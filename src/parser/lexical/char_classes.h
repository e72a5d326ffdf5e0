#pragma once

namespace corvane::parser {

// ASCII character tests (never locale-dependent).
constexpr bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isDigitOrUnderscore(unsigned char c) { return isAsciiDigit(c) || c == '_'; }
constexpr bool isExtendedDigit(unsigned char c) {
  return isDigitOrUnderscore(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace corvane::parser

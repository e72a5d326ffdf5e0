#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::parser {

// ASCII character tests (never locale-dependent).
constexpr bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isDigitOrUnderscore(unsigned char c) { return isAsciiDigit(c) || c == '_'; }
constexpr bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A byte of a basic identifier written in ASCII: a letter, a digit or "_".
constexpr bool isAsciiWordByte(unsigned char c) { return isAsciiLetter(c) || isDigitOrUnderscore(c); }
// A byte of a word as an editor's cursor sees one: an ASCII letter, digit or "_", or any byte of a
// character beyond ASCII (letters of extended alphabets among them).
constexpr bool isWordOrNonAsciiByte(unsigned char c) { return c >= 0x80 || isAsciiWordByte(c); }
// Space, tab and the line-end and page characters: what separates lexical elements.
constexpr bool isAsciiBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr char asciiLower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); }
// Whether every byte of `text` is ASCII.
constexpr bool isAsciiText(std::string_view text) {
  unsigned char any = 0;
  for (unsigned char c : text) any |= c;
  return any < 0x80;
}

// The byte at `i`, or 0 past the end of `text`.
constexpr unsigned char byteAt(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

}  // namespace corvane::parser

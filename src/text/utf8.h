#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::text {

// UTF-8 text: decoding, counting code points and encoding, for the parser and for every other
// text the system reads or writes (paths, JSON, editor lines, log lines).

// Whether `byte` continues a sequence rather than starting one.
inline constexpr bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code points of `s`: its bytes that start a sequence.
inline uint32_t codePointCount(std::string_view s) {
  uint32_t n = 0;
  for (unsigned char c : s) n += !isContinuationByte(c);
  return n;
}

// The offset `n` code points after `at` in `s` (or its end): each step passes a byte and the
// continuation bytes after it, so that it never stops inside a sequence, valid or not.
inline size_t offsetAfterCodePoints(std::string_view s, size_t at, int64_t n) {
  for (int64_t i = 0; i < n && at < s.size(); ++i) {
    ++at;
    while (at < s.size() && isContinuationByte(static_cast<unsigned char>(s[at]))) ++at;
  }
  return at;
}

// The UTF-16 code units that `byte` begins, as editors count the characters of a line: one per
// code point, two for one beyond U+FFFF (a four-byte sequence), none for a continuation byte.
inline constexpr uint32_t utf16UnitsBegunBy(unsigned char byte) { return !isContinuationByte(byte) + (byte >= 0xF0); }

// The UTF-16 code units of `s`.
inline uint32_t utf16Length(std::string_view s) {
  uint32_t n = 0;
  for (unsigned char c : s) n += utf16UnitsBegunBy(c);
  return n;
}

// Byte length of the UTF-8 sequence that starts with `lead` (valid input assumed).
inline uint32_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Decodes the code point at `s[i]` (valid UTF-8 assumed) and stores its byte length in `len`.
inline char32_t decodeAt(std::string_view s, uint32_t i, uint32_t& len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  len = utf8Length(c);
  if (i + len > s.size()) {
    len = 1;
    return 0xFFFD;
  }
  switch (len) {
    case 1: return c;
    case 2: return ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
    case 3: return ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
    default:
      return ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
  }
}

// Bytes taken by the first `ncp` code points at `off`, clipped at the end of `s`.
inline uint32_t bytesOfCodePoints(std::string_view s, uint32_t off, uint32_t ncp) {
  uint32_t i = off;
  while (ncp-- > 0 && i < s.size()) i += utf8Length(static_cast<unsigned char>(s[i]));
  return (i > s.size() ? static_cast<uint32_t>(s.size()) : i) - off;
}

// Decodes the code point at `s[i]` of text that may hold invalid UTF-8, and stores its byte
// length in `len`: a byte that does not start a complete sequence stands for itself.
char32_t decodeLenientAt(std::string_view s, size_t i, size_t& len);

// Appends the UTF-8 encoding of one code point.
void appendUtf8(std::string& out, char32_t c);

// Replaces every byte that is not part of a valid UTF-8 sequence by U+FFFD.
std::string sanitizeUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

}  // namespace corvane::text

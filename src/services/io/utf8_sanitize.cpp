#include "services/io/utf8_sanitize.h"

#include <cstddef>
#include <cstdint>

namespace corvane::services {
namespace {

// The length of the valid UTF-8 sequence at position i, or 0 when the byte
// there starts none (overlong forms, surrogates and values above U+10FFFF
// are not valid).
std::size_t validSequenceAt(const std::string& bytes, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
  auto inRange = [&](std::size_t k, std::uint8_t lo, std::uint8_t hi) {
    return k < bytes.size() && byte(k) >= lo && byte(k) <= hi;
  };
  std::uint8_t b = byte(i);
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return inRange(i + 1, 0x80, 0xBF) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    std::uint8_t lo = b == 0xE0 ? 0xA0 : 0x80;
    std::uint8_t hi = b == 0xED ? 0x9F : 0xBF;
    return inRange(i + 1, lo, hi) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    std::uint8_t lo = b == 0xF0 ? 0x90 : 0x80;
    std::uint8_t hi = b == 0xF4 ? 0x8F : 0xBF;
    return inRange(i + 1, lo, hi) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::string sanitizeUtf8(std::string bytes) {
  std::size_t i = 0;
  // Most files are plain ASCII or valid UTF-8: scan first, copy only if needed.
  while (i < bytes.size()) {
    std::size_t length = validSequenceAt(bytes, i);
    if (length == 0) break;
    i += length;
  }
  if (i == bytes.size()) return bytes;

  std::string text(bytes, 0, i);
  text.reserve(bytes.size() + 16);
  while (i < bytes.size()) {
    std::size_t length = validSequenceAt(bytes, i);
    if (length == 0) {
      text += "\xEF\xBF\xBD";
      ++i;
    } else {
      text.append(bytes, i, length);
      i += length;
    }
  }
  return text;
}

}  // namespace corvane::services

/*
 * Turns UTF-8 text into a double-quoted literal made of printable ASCII only. codePoints decodes
 * the bytes first, and quotedText then writes each code point as itself, as a named escape or as a
 * decimal one. Two flags remember the escape just written, so that the next character cannot be
 * read as part of it.
 */
#include "app/quoted_text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corvane::app {

namespace {

constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",  "t",  "n",  "v",  "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

constexpr char32_t kReplacement = 0xFFFD;

// One code point per valid UTF-8 sequence, U+FFFD for each byte that starts none.
std::vector<char32_t> codePoints(std::string_view bytes) {
  std::vector<char32_t> points;
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    std::uint8_t lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (byte(i + k) & 0xC0) == 0x80;
      point = (point << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point each length may encode, which refuses overlong forms: C0 80 decodes to
    // 0, below 0x80, and gives two U+FFFD, one for each byte.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid) valid = point >= kSmallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    points.push_back(valid ? point : kReplacement);
    i += valid ? length : 1;
  }
  return points;
}

}  // namespace

std::string quotedText(std::string_view utf8) {
  std::string out = "\"";
  bool afterNumericEscape = false;
  bool afterShiftOut = false;
  for (char32_t point : codePoints(utf8)) {
    bool isDigit = point >= '0' && point <= '9';
    // The empty escape ends the one before it: U+00E9 and then "1" gives \233\&1, as \2331 would
    // be another number, and code 14 before "H" gives \SO\&H, as \SOH is code 1.
    if ((afterNumericEscape && isDigit) || (afterShiftOut && point == 'H')) out += "\\&";
    afterNumericEscape = afterShiftOut = false;
    if (point == '"' || point == '\\') {
      out += '\\';
      out += static_cast<char>(point);
    } else if (point < 32) {
      out += '\\';
      out += kControlNames[point];
      afterShiftOut = point == 14;
    } else if (point == 127) {
      out += "\\DEL";
    } else if (point > 127) {
      out += "\\" + std::to_string(static_cast<std::uint32_t>(point));
      afterNumericEscape = true;
    } else {
      out += static_cast<char>(point);
    }
  }
  return out + "\"";
}

}  // namespace corvane::app

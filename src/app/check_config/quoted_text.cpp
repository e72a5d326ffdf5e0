/*
 * Writes a text as a double-quoted literal in plain ASCII. quotedText decodes one character at a
 * time and appendEscaped adds it as it is or escaped, while two flags remember whether the
 * previous escape could swallow the next character.
 */
#include "app/check_config/quoted_text.h"

#include <array>
#include <cstdint>

#include "text/utf8.h"

namespace corvane::app {

namespace {

// Indexed by the code point itself, so the order matters and callers must stay below 32.
constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",  "t",  "n",  "v",  "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

// One character with the escapes; `quote` is the quote character of the literal.
void appendEscaped(std::string& out, char32_t point, char quote) {
  if (point == static_cast<char32_t>(quote) || point == '\\') {
    out += '\\';
    out += static_cast<char>(point);
  } else if (point < 32) {
    out += '\\';
    out += kControlNames[point];
  } else if (point == 127) {
    out += "\\DEL";
  } else if (point > 127) {
    out += "\\" + std::to_string(static_cast<std::uint32_t>(point));
  } else {
    out += static_cast<char>(point);
  }
}

}  // namespace

std::string quotedText(std::string_view utf8) {
  std::string out = "\"";
  bool afterNumericEscape = false;
  bool afterShiftOut = false;
  // Cleaned before decoding, so that decodeAt meets only valid sequences; it also sets `length`,
  // which moves the loop on.
  const std::string text = text::sanitizeUtf8(std::string(utf8));
  for (std::uint32_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t point = text::decodeAt(text, i, length);
    bool isDigit = point >= '0' && point <= '9';
    // Code point 233 followed by "1" gives "\233\&1"; without the separator it would read as 2331.
    if ((afterNumericEscape && isDigit) || (afterShiftOut && point == 'H')) out += "\\&";
    afterNumericEscape = point > 127;
    afterShiftOut = point == 14;
    appendEscaped(out, point, '"');
  }
  return out + "\"";
}

}  // namespace corvane::app

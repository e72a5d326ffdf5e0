/*
 * Scans JSON text once, tracking whether it is inside a string, and overwrites unpaired surrogate
 * escapes in place. Each replacement keeps the length, so the scan position stays right.
 */
#include "services/json/lone_surrogates.h"

#include <optional>

namespace corvane::services {

namespace {

// The code unit of the "\uXXXX" escape at `at` (the backslash), when there is one.
std::optional<unsigned> escapeAt(const std::string& text, std::size_t at) {
  // The length test comes first, so a position past the end of the text gives no escape instead of
  // a bad read.
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  unsigned unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    unit = unit * 16 + digit;
  }
  return unit;
}

bool isHigh(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool replaceLoneSurrogateEscapes(std::string& text) {
  bool replaced = false;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!inString) {
      inString = c == '"';
      continue;
    }
    if (c == '"') {
      inString = false;
      continue;
    }
    if (c != '\\') continue;
    std::optional<unsigned> unit = escapeAt(text, i);
    if (!unit) {
      ++i;  // an escape of one character: "\\" and "\"" among them
      continue;
    }
    if (isHigh(*unit)) {
      std::optional<unsigned> next = escapeAt(text, i + 6);
      if (next && isLow(*next)) {
        i += 11;  // the pair, whole
        continue;
      }
    }
    if (isHigh(*unit) || isLow(*unit)) {
      text.replace(i + 2, 4, "FFFD");
      replaced = true;
    }
    // With the loop's own step this passes the six characters of the escape.
    i += 5;
  }
  return replaced;
}

}  // namespace corvane::services

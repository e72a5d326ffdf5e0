#include "app/jsonrpc/out_of_range_numbers.h"

#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <string_view>

namespace corvane::app::jsonrpc {

namespace {

constexpr std::string_view kLargestDouble = "1.7976931348623157e308";

bool startsNumber(char byte) { return byte == '-' || (byte >= '0' && byte <= '9'); }
bool continuesNumber(char byte) {
  return (byte >= '0' && byte <= '9') || byte == '.' || byte == 'e' || byte == 'E' || byte == '+' || byte == '-';
}

// Whether the number at `number` (ended by a byte that continues no number, or by the end of the
// text) is beyond a double's magnitude; one too small for a double reads as zero, as it does anyway.
bool overflows(const char* number) { return std::isinf(std::strtod(number, nullptr)); }

}  // namespace

bool isClampedNumberText(std::string_view number) {
  if (!number.empty() && number.front() == '-') number.remove_prefix(1);
  return number == kLargestDouble;
}

ClampedNumbers clampOutOfRangeNumbers(std::string& text) {
  ClampedNumbers clamped;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char byte = text[i];
    if (byte == '"') {  // past the string, escapes and all
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (!startsNumber(byte)) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && continuesNumber(text[end])) ++end;
    const std::string_view number = std::string_view(text).substr(i, end - i);
    if (overflows(text.c_str() + i)) {
      clamped.sent.emplace_back(number);
      out.append(text, copied, i - copied);
      if (byte == '-') out += '-';
      out += kLargestDouble;
      copied = end;
      clamped.changed = true;
    } else if (isClampedNumberText(number)) {
      clamped.sent.emplace_back(number);
    }
    i = end;
  }
  if (!clamped.changed) return clamped;
  out.append(text, copied);
  text = std::move(out);
  return clamped;
}

}  // namespace corvane::app::jsonrpc

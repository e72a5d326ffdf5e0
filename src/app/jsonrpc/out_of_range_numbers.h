#pragma once

// Numbers that are valid JSON but beyond what a double holds (1e400, an id of a hundred thousand
// digits). The JSON reader refuses the whole text for one of them; read as the largest double of
// their sign instead, they reach the request's checks, which refuse a parameter out of range by
// its name, while an id, held as a double, is echoed from its text as sent.

#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::jsonrpc {

struct ClampedNumbers {
  bool changed = false;
  // In text order, what was sent for each number that reads as the largest double now, clamped
  // or sent so: a reader of the clamped text gives each its own text back.
  std::vector<std::string> sent;
};

// Replaces each number of the JSON text `text` (one whole value, as the scanner passed it) that
// overflows a double by the largest double of its sign.
ClampedNumbers clampOutOfRangeNumbers(std::string& text);

// Whether a number's text, as a reader of a clamped text gives it, is that of the largest double
// of either sign, as the clamping writes it.
bool isClampedNumberText(std::string_view number);

}  // namespace corvane::app::jsonrpc

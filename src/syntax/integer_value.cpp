/*
 * Packs an integer into one tagged word, or a pointer to an arena record when it does not fit, and
 * prints either form.
 */
#include "syntax/integer_value.h"

#include "syntax/arena.h"

namespace corvane::syntax {

IntegerValue makeIntegerValue(int64_t value, Arena& arena) {
  // Shifting drops the top bit: 5 becomes 11, but 2^62 would read back as -2^62.
  if (value >= -IntegerValue::kInlineLimit && value < IntegerValue::kInlineLimit)
    return IntegerValue((static_cast<uint64_t>(value) << 1) | 1);
  return IntegerValue(reinterpret_cast<uintptr_t>(arena.make<LargeInteger>(LargeInteger{value, {}, 0})));
}

IntegerValue makeIntegerValue(const LargeInteger& parts, Arena& arena) {
  if (parts.digits.empty() && parts.exponent == 0) return makeIntegerValue(parts.small, arena);
  // Copies only the view, so the digits' text must outlive the value.
  return IntegerValue(reinterpret_cast<uintptr_t>(arena.make<LargeInteger>(parts)));
}

std::string integerValueText(const IntegerValue& value) {
  std::string text = value.digits().empty() ? std::to_string(value.small()) : std::string(value.digits());
  if (!value.isExpanded()) text += "E" + std::to_string(value.exponent());
  return text;
}

}  // namespace corvane::syntax

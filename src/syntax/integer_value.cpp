#include "syntax/integer_value.h"

#include "syntax/arena.h"

namespace corvane::syntax {

IntegerValue makeIntegerValue(int64_t value, Arena& arena) {
  if (value >= -IntegerValue::kInlineLimit && value < IntegerValue::kInlineLimit)
    return IntegerValue((static_cast<uint64_t>(value) << 1) | 1);
  return IntegerValue(reinterpret_cast<uintptr_t>(arena.make<LargeInteger>(LargeInteger{value, {}, 0})));
}

IntegerValue makeIntegerValue(const mpz_class& value, Arena& arena) {
  return makeScaledIntegerValue(value, 0, arena);
}

IntegerValue makeScaledIntegerValue(const mpz_class& mantissa, uint64_t exponent, Arena& arena) {
  LargeInteger large{0, {}, exponent};
  if (mantissa.fits_slong_p() && sizeof(long) >= sizeof(int64_t)) {
    large.small = mantissa.get_si();
  } else {
    large.digits = arena.copyText(mantissa.get_str(10));
  }
  if (large.digits.empty() && large.exponent == 0) return makeIntegerValue(large.small, arena);
  return IntegerValue(reinterpret_cast<uintptr_t>(arena.make<LargeInteger>(large)));
}

std::string integerValueText(const IntegerValue& value) {
  std::string text = value.digits().empty() ? std::to_string(value.small()) : std::string(value.digits());
  if (!value.isExpanded()) text += "E" + std::to_string(value.exponent());
  return text;
}

}  // namespace corvane::syntax

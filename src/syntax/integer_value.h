#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::syntax {

class Arena;

// An arbitrary-precision non-negative integer held without destructors:
// small values inline, larger ones as decimal digits in the arena. A literal
// whose exponent is too large to expand keeps its mantissa and exponent
// (value = mantissa × 10^exponent), so its cost stays bounded by its length.
struct LargeInteger {
  std::string_view digits;  // decimal digits of the mantissa when it does not fit 64 bits
  uint64_t exponent = 0;    // non-zero only for an unexpanded power of ten
};
struct IntegerValue {
  int64_t small = 0;                    // the mantissa when `digits()` is empty
  const LargeInteger* large = nullptr;  // only when there are digits or an exponent: literals are
                                        // among the most frequent nodes and nearly all are small

  std::string_view digits() const { return large ? large->digits : std::string_view(); }
  uint64_t exponent() const { return large ? large->exponent : 0; }
  bool isExpanded() const { return exponent() == 0; }
};

IntegerValue makeIntegerValue(int64_t value);
IntegerValue makeIntegerValue(const mpz_class& value, Arena& arena);
// Keeps `mantissa` × 10^`exponent` unexpanded when `exponent` is not zero.
IntegerValue makeScaledIntegerValue(const mpz_class& mantissa, uint64_t exponent, Arena& arena);

// The value, or nothing for an unexpanded power of ten.
std::optional<mpz_class> toMpz(const IntegerValue& value);

// Decimal digits, or mantissa "E" exponent for an unexpanded power of ten.
std::string integerValueText(const IntegerValue& value);

}  // namespace corvane::syntax

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::syntax {

class Arena;

// An arbitrary-precision integer held without destructors in one word: literals are among the
// most frequent nodes and nearly all are small. A value within 63 bits is kept inline (shifted,
// with the low bit set); any other one is a pointer to its parts in the arena. A literal whose
// exponent is too large to expand keeps its mantissa and exponent (value = mantissa × 10^exponent),
// so its cost stays bounded by its length.
struct LargeInteger {
  int64_t small = 0;        // the mantissa when `digits` is empty
  std::string_view digits;  // decimal digits of the mantissa when it does not fit 64 bits
  uint64_t exponent = 0;    // non-zero only for an unexpanded power of ten
};
struct IntegerValue {
  IntegerValue() = default;

  // The mantissa when `digits()` is empty.
  int64_t small() const { return isInline() ? static_cast<int64_t>(bits_) >> 1 : large()->small; }
  std::string_view digits() const { return isInline() ? std::string_view() : large()->digits; }
  uint64_t exponent() const { return isInline() ? 0 : large()->exponent; }
  bool isExpanded() const { return exponent() == 0; }

 private:
  friend IntegerValue makeIntegerValue(int64_t value, Arena& arena);
  friend IntegerValue makeIntegerValue(const LargeInteger& parts, Arena& arena);

  static constexpr int64_t kInlineLimit = int64_t{1} << 62;
  explicit IntegerValue(uint64_t bits) : bits_(bits) {}
  bool isInline() const { return (bits_ & 1) != 0; }
  const LargeInteger* large() const { return reinterpret_cast<const LargeInteger*>(static_cast<uintptr_t>(bits_)); }

  uint64_t bits_ = 1;  // the inline zero
};
static_assert(alignof(LargeInteger) > 1, "a pointer to one has its low bit clear");

IntegerValue makeIntegerValue(int64_t value, Arena& arena);
// The value of `parts`, inline when it is a small expanded one. The values of arbitrary size are
// made in big_integer_value.h, which alone needs the arbitrary-precision numbers.
IntegerValue makeIntegerValue(const LargeInteger& parts, Arena& arena);

// Decimal digits, or mantissa "E" exponent for an unexpanded power of ten.
std::string integerValueText(const IntegerValue& value);

}  // namespace corvane::syntax

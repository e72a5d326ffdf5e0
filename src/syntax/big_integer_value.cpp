/*
 * Turns GMP integers into tree values, as a machine integer where one fits and as decimal text
 * otherwise.
 */
#include "syntax/big_integer_value.h"

#include "syntax/arena.h"

namespace corvane::syntax {

IntegerValue makeIntegerValue(const mpz_class& value, Arena& arena) {
  return makeScaledIntegerValue(value, 0, arena);
}

IntegerValue makeScaledIntegerValue(const mpz_class& mantissa, uint64_t exponent, Arena& arena) {
  LargeInteger large{0, {}, exponent};
  if (mantissa.fits_slong_p() && sizeof(long) >= sizeof(int64_t)) {
    large.small = mantissa.get_si();
  } else {
    // The string is a temporary, so its digits are copied into the arena.
    large.digits = arena.copyText(mantissa.get_str(10));
  }
  return makeIntegerValue(large, arena);
}

}  // namespace corvane::syntax

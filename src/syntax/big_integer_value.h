#pragma once

// Integer values of arbitrary size, made where such numbers are computed: the tree itself holds
// them without the arbitrary-precision library.

#include <gmpxx.h>

#include <cstdint>

#include "syntax/integer_value.h"

namespace corvane::syntax {

IntegerValue makeIntegerValue(const mpz_class& value, Arena& arena);
// Keeps `mantissa` × 10^`exponent` unexpanded when `exponent` is not zero.
IntegerValue makeScaledIntegerValue(const mpz_class& mantissa, uint64_t exponent, Arena& arena);

}  // namespace corvane::syntax

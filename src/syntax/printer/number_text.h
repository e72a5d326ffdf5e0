#pragma once

#include <string>

#include "syntax/expressions.h"

namespace corvane::syntax::printer {

// The text of an abstract literal's value: decimal digits, a based literal as written (else
// base#digits#), or a real in the shortest digits that read back as the same double.
std::string numberText(const Number& number);

// Plain notation (at least one digit on each side of the point) for
// 0.1 <= |x| < 10^7, else d.ddd "e" exponent; zero is 0.0.
std::string floatText(double value);

}  // namespace corvane::syntax::printer

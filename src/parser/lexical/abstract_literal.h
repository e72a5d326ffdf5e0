#pragma once

#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A decimal abstract literal as read: integer digits, an optional fraction after ".", an
// optional exponent after "e" or "E" with an optional sign. The digit runs are views of the
// input, underscores included; values are formed from them on demand, so the fraction keeps
// its leading zeros (1.05 is not 1.5).
struct AbstractLiteralParts {
  bool negative = false;            // a leading "-": the whole value is negated
  std::string_view integerDigits;
  bool hasFraction = false;
  std::string_view fractionDigits;
  bool hasExponent = false;
  int64_t exponent = 0;             // saturated at +-kExponentSaturation
};

// Exponents beyond this are kept at it; no literal of that size is expanded anyway.
inline constexpr int64_t kExponentSaturation = int64_t{1} << 62;

// "e" or "E", an optional "+" or "-" and digits: the exponent of a literal. Fails without
// consuming, expecting the letters, when neither letter stands here; after consuming when the
// digits are missing, and at a "-" in the exponent of an integer (`literalIsInteger`: one without
// a point), which expects "+" there. Succeeds with no hints.
Outcome scanExponent(Parser& p, int64_t& exponent, bool literalIsInteger);

// The literal without a sign. Fails without consuming when no ASCII digit stands at the
// current position; fails after consuming when the digits after ".", after the exponent letter
// or after the exponent sign are missing, and at the "-" of a negative exponent without a point
// (123e-3; 123.0e-3 is a real). On success the hints name what could have continued
// it: [{"."}, {"E", "e"}] after the integer digits alone, [{"E", "e"}] after a fraction, none
// after an exponent.
Outcome scanAbstractLiteral(Parser& p, bool negative, AbstractLiteralParts& out);

// An optional "+" or "-", then the literal, under the label "float". Nothing may stand between
// the sign and the digits.
Outcome abstractLiteral(Parser& p, AbstractLiteralParts& out);

}  // namespace corvane::parser

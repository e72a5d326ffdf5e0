#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The pieces of a based literal such as 16#FF# or 16#F.F#, as written: the base before the first
// "#" and the digits between the two "#", a point included (either may be empty). A missing
// first "#" fails without consuming (the error stays where the "#" was wanted), and so does one
// after a base outside 2 to 16 (the "#" is refused, expecting nothing). After it the digits end
// before a digit the base does not have and before an "_" that does not stand between two
// digits, where a missing closing "#" fails after consuming. The form with ":" for both "#" (16:F.F:) is read
// whole or not at all, and needs a base and digits.
struct BasedLiteralPieces {
  std::string_view base;
  std::string_view digits;
  // With a point: a based real, which may have a negative exponent.
  bool isReal() const { return digits.find('.') != std::string_view::npos; }
};

Outcome basedNumberPart(Parser& p, BasedLiteralPieces& out);

}  // namespace corvane::parser

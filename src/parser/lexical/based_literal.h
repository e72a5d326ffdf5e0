#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The pieces of a based literal such as 16#FF# or 16#F.F#, as written: the base before the first
// "#" and the digits between the two "#", a point included (either may be empty; neither is
// checked against the other). A missing first "#" fails without consuming (the error stays where
// the "#" was wanted); a missing closing "#" fails after consuming. The form with ":" for both
// "#" (16:F.F:) is read whole or not at all, and needs a base and digits.
struct BasedLiteralPieces {
  std::string_view base;
  std::string_view digits;
};

Outcome basedNumberPart(Parser& p, BasedLiteralPieces& out);

}  // namespace corvane::parser

#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The pieces of a based literal such as 16#FF#, as written: the base before the first "#"
// and the digits between the two "#" (either may be empty; neither is checked against the
// other). A missing first "#" fails without consuming (the error stays where the "#" was
// wanted); a missing closing "#" fails after consuming.
struct BasedLiteralPieces {
  std::string_view base;
  std::string_view digits;
};

Res basedNumberPart(Parser& p, BasedLiteralPieces& out);

}  // namespace corvane::parser

#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Character runs: the longest run of one character class at the current position, as a view
// of the input. They never fail (an empty run is an empty success), skip no white space and,
// but for the numeric run, hand on no hints.

// 0-9: the base of a based literal.
Outcome scanDecimalDigits(Parser& p, std::string_view& out);
// Everything up to the next double quote (line breaks included): the value of a bit-string literal.
Outcome scanBitStringValue(Parser& p, std::string_view& out);
// Characters of the Unicode number categories (Nd, Nl, No): the multiplier of a secondary
// physical unit. Hands on the hint "numeric character", so an error right after the run names it.
Outcome numericCharLexeme(Parser& p, std::string_view& out);

}  // namespace corvane::parser

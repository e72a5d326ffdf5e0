#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// An operator symbol as a function designator: a double quote, one of the 35 operator symbols in
// any letter case, and a double quote. Yields the symbol as written. Skips no white space.
// Without an opening quote it fails empty; after it, every failure is consumed: an unknown symbol
// expects all 35, a missing closing quote expects the quote.
Outcome parseOperatorSymbol(Parser& p, std::string_view& symbol);

// Whether `text` is one of the 35 operator symbols, in any letter case (without its quotes).
bool isOperatorSymbol(std::string_view text);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A character literal: "'", any one character (a quote, a line feed or a tab included), "'".
// Fails without consuming when no quote opens it; after the opening quote every failure is a
// consumed one.
Outcome charLiteralLexeme(Parser& p, char32_t& out);

}  // namespace corvane::parser

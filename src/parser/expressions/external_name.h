#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// An external name: "<<", "constant", "signal" or "variable", then everything up to the next
// ">>" (the path and ":" subtype indication, read as text), then the white space after it. The
// value is the whole name as written, which prints as it reads. Fails empty without the "<<"
// (expecting it); after it every failure is consumed (no other form begins with "<<"), a missing
// ">>" at the end of the input.
Outcome parseExternalName(Parser& p, std::string_view& text);

}  // namespace corvane::parser

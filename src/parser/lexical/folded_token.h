#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// The text-token matcher with a case-insensitive comparison: takes as many characters as the
// token has and compares their full case folding with the token, whose text must be its own
// folding (lower-case ASCII). The success value and the unexpected item of a failure are the
// input's own characters.
Outcome matchTokenFolded(Parser& p, const Token& t, std::string_view* matched = nullptr);

}  // namespace corvane::parser

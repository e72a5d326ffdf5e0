#pragma once

#include <vector>

#include "parser/kernel/error.h"

namespace corvane::parser {

// Two recovered errors of one parse stand on the same source line (columns, kinds and
// contents do not matter).
inline bool parserEqHelper(const ParseError& a, const ParseError& b) { return a.line == b.line; }

// The recovered errors as a parse returns them: newest first, and of several errors on one
// line only the most recently recorded. `oldestFirst` is the parser's record.
std::vector<ParseError> thinRecoveredErrors(const std::vector<ParseError>& oldestFirst);

}  // namespace corvane::parser

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// The head of a bit-string literal: an optional length of ASCII digits (read and dropped) and a base
// specifier in any letter case, the whole run of letters and numbers after the length being the
// specifier. Skips no white space. A run that is no specifier fails with the message "thing" after
// the run; the input goes back to the start of the run, so the failure is consumed only when a
// length was read.
Outcome parseBitStringLiteral(Parser& p, syntax::BaseSpecifier& out);

// Where a bit-string value holds a digit its base has not: a digit above 1 after a binary
// specifier, above 7 after an octal one, any character but a digit or "_" after "d". Other
// characters stand for themselves in a binary, octal or hexadecimal value. npos when none.
size_t digitBeyondBase(syntax::BaseSpecifier base, std::string_view value);

}  // namespace corvane::parser

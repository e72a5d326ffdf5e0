#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "(" architecture name ")" after an entity name, or nothing (then "(" stays pending).
// Committed once "(" is read: a missing name or ")" is a failure after consuming.
Outcome parseOptionalArchitectureSuffix(Parser& p, syntax::Opt<std::string_view>& architecture);

}  // namespace corvane::parser

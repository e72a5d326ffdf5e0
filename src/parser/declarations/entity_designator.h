#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// One entity designator of an attribute specification: a simple name, a character literal or an
// operator symbol (its text between the quotes, kept as written), then an optional signature.
// Fails without consuming when none of the three begins here (a reserved word included).
Outcome parseEntityDesignator(Parser& p, syntax::EntityDesignator& out);

}  // namespace corvane::parser

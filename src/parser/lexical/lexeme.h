#pragma once

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// A token followed by the space consumer; hands on the space consumer's hints.
Outcome tokenLexeme(Parser& p, const Token& t);

// The ";" that closes a construct.
Outcome symSemicolonTerm(Parser& p);

}  // namespace corvane::parser

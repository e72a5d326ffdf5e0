#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The characters symbolic operators are made of: ? & * + / < = > -
constexpr bool isOperatorChar(unsigned char c) {
  switch (c) {
    case '?': case '&': case '*': case '+': case '/': case '<': case '=': case '>': case '-': return true;
    default: return false;
  }
}

// Succeeds without consuming when the next character cannot continue an identifier (or the
// input ends); otherwise fails without consuming with that character unexpected and nothing
// expected. Keeps a keyword from matching the start of a longer word.
Outcome notFollowedByIdentChar(Parser& p);

// The same for operator characters: keeps "<" from matching the start of "<=".
Outcome notFollowedByOperatorChar(Parser& p);

}  // namespace corvane::parser

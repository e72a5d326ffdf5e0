#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "wait", without the ";": ["on" name {"," name}] ["until" condition]
// ["for" timeout], each clause at most once and in this order. Never fails without consuming.
Outcome parseWaitClauses(Parser& p, syntax::Wait& out);

// The same and ";". Fails without consuming only when no clause and no ";" follow "wait".
Outcome parseWaitStatement(Parser& p, syntax::Wait& out);

}  // namespace corvane::parser

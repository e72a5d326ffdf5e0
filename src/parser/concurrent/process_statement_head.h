#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// What lies between "process" and "begin" (left unread): ["(" sensitivity list ")"] ["is"]
// declarative items. Fills the sensitivity (the empty list without parentheses) and the
// declarations of `out`; the caller reads "begin", the statements and the closer. A broken
// sensitivity list is a consumed failure; broken items are recovered by the declarative part.
Outcome parseProcessStatementHead(Parser& p, syntax::Process& out);

}  // namespace corvane::parser

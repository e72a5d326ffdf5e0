#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Where a concurrent statement (or the "end" of a statement list) begins: "end", "process",
// an assignment target and "<=", "with", or a label, ":" and "for", "if" or "block". The stop
// parser on which concurrent-statement lists resynchronise after a broken statement; only its
// success counts. The forms with a target or a label backtrack as a whole.
Outcome parseConcurrentStatementStart(Parser& p);

}  // namespace corvane::parser

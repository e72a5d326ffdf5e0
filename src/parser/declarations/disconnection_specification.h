#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// "disconnect" signal names (or "others" or "all") ":" type mark "after" time expression, read
// and not kept; the ";" after it is the caller's. Fails without consuming only when "disconnect"
// is not there; no recovery of its own. Needs the parser's arena.
Outcome parseDisconnectionSpecification(Parser& p);

}  // namespace corvane::parser

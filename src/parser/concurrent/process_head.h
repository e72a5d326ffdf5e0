#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The keyword "all", or one or more storage objects separated by ",". Fails without consuming
// where neither begins, expecting both.
Outcome parseSensitivityList(Parser& p, syntax::Sensitivity& out);

// What follows "process": an optional "(" sensitivity list ")", an empty one recorded and read
// as empty. Without "(" the sensitivity is the empty list, nothing is consumed and "(" becomes a
// hint. The caller reads the rest of the process and builds the `Process`.
Outcome parseProcessHead(Parser& p, syntax::Sensitivity& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The keyword "all", or zero or more storage objects separated by ",". Never fails without
// consuming: with neither, an empty list, whose expected items travel on as hints.
Res parseSensitivityList(Parser& p, syntax::Sensitivity& out);

// What follows "process": an optional "(" sensitivity list ")". Without "(" the sensitivity is the
// empty list (as with "()"), nothing is consumed and "(" becomes a hint. The caller reads the rest
// of the process and builds the `Process`.
Res parseProcessHead(Parser& p, syntax::Sensitivity& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// "for" block label, component configurations, "end" "for" (the ";" after it is the
// configuration declaration's). The block specification is one identifier; there are no use
// clauses and no nested block configurations. Fails empty only where "for" does not stand.
// Needs the parser's arena.
Res parseBlockConfiguration(Parser& p, syntax::BlockConfiguration& out);

}  // namespace corvane::parser

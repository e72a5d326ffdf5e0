#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// "for" architecture name, use clauses (not kept), configuration items, "end" "for" (the ";"
// after it is the configuration declaration's). The component configurations among the items
// are kept in source order; nested block configurations are read and not kept. Fails empty
// only where "for" does not stand. Needs the parser's arena.
Outcome parseBlockConfiguration(Parser& p, syntax::BlockConfiguration& out);

}  // namespace corvane::parser

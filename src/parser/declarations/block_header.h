#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The header of a block statement: [generic clause [generic map aspect ";"]] [port clause
// [port map aspect ";"]]. Each part is tried in turn and commits at its first word, so a map
// aspect without its clause fails at "map" and a second clause fails at its "(". Never fails
// without consuming; all four parts absent when none stands here. A generic map holding the box
// "<>" is kept as no generic map. Needs the parser's arena.
Outcome parseBlockHeader(Parser& p, syntax::BlockHeader& out);

}  // namespace corvane::parser

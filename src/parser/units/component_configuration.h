#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// "for" ("all" | label) [":" component] ["use" binding indication ";"] "end" "for" ";": one
// component configuration of a block configuration (no nested block configuration). Fails
// empty only where "for" does not stand. Needs the parser's arena.
Res parseComponentConfiguration(Parser& p, syntax::ComponentConfiguration& out);

// Zero or more component configurations, appended to `out` in source order. Ends where no "for"
// stands (leaving "for" pending); never fails without consuming.
Res parseComponentConfigurationList(Parser& p, std::vector<syntax::ComponentConfiguration>& out);

}  // namespace corvane::parser

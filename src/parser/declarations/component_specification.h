#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The instances a configuration specification or component configuration applies to: "all" or
// "others" (absent: not named by label) or one or more instance labels separated by ",".
// Fails empty when none of them stands here. Needs the parser's arena.
Outcome parseInstantiationList(Parser& p, syntax::Opt<syntax::List<std::string_view>>& labels);

// ":" and the component name, or nothing (absent, ":" pending). Committed once ":" is read.
Outcome parseOptionalComponentName(Parser& p, syntax::Opt<std::string_view>& name);

}  // namespace corvane::parser

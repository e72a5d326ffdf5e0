#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"
#include "syntax/spanned.h"
#include "syntax/opt.h"

namespace corvane::parser {

// After a statement label: ["component"] unit name, which commits, then either "(" association
// list ")" ";" (a procedure call, kept with the label as an optional label) or [generic map
// aspect] [port map aspect] ";" (a component instantiation, kept with the label itself). A broken
// rest after the name is recorded and skipped through the next ";" or up to where a concurrent
// statement can begin (`out` unset). Fails without consuming when no unit name stands here;
// "component" without a name fails after consuming.
Outcome parseComponentInstantiationStatement(Parser& p, const syntax::Spanned<std::string_view>& label,
                                         syntax::Opt<syntax::ArchConcurrentStatement>& out);

}  // namespace corvane::parser

#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The label of a sequential, concurrent or entity statement: identifier ":" as one unit, given
// back whole when either part fails. The colon must not begin a longer operator, so the target of
// "x := 1;" is never taken for a label.
Outcome parseStatementLabel(Parser& p, std::string_view& name);

// The same, the label located from its first character to the ":".
Outcome parseLocatedStatementLabel(Parser& p, syntax::Spanned<std::string_view>& label);

// The label of an alternative of an if or case generate statement ("when w8: 8 =>",
// "elsif c2: w = 16 generate"), set in `label` where it stands (the tree keeps none); where none
// stands it leaves no trace (see unhinted).
Outcome parseAlternativeLabel(Parser& p, syntax::Opt<std::string_view>& label);

}  // namespace corvane::parser

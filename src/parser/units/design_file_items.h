#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The located context clause of a design unit.
using ContextClause = syntax::Spanned<syntax::List<syntax::Spanned<syntax::ContextItem>>>;

// The design unit after a context clause, joined with it into a `Top` whose unit is located from
// its first keyword to the next token. When the unit cannot be read its error is recorded and the
// input skipped up to the next "entity", "architecture", "library", "use" or "package", or to the
// end of the input, so that text after the last unit costs one recorded error and never the units
// before it. `out` is unset for a unit that was recovered, here or by its own recovery; its context
// clause goes with it.
Outcome parseTopItem(Parser& p, const ContextClause& context, syntax::Opt<syntax::Top>& out);

// Context clauses and design units until the end of the input; each unit that was read is
// appended to `items`, located from its context clause to the next token, and each unit that
// failed after its header, with what was read of it, to `cutShort`. A context clause broken
// after its keyword is not recovered: it fails the loop after consuming. A file of nothing but
// white space and comments is recorded as an error at its end, where a unit should begin.
Outcome parseDesignFileItems(Parser& p, std::vector<syntax::Spanned<syntax::Top>>& items,
                         std::vector<syntax::Spanned<syntax::Top>>& cutShort);

}  // namespace corvane::parser

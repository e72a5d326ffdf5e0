#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Which assignment symbols may follow the target in `assignmentStartAhead`.
enum class AssignmentSymbols : bool { SignalOnly, SignalOrVariable };

// A target followed by "<=" (or ":=", when allowed), given back whole when either part fails: the
// statement-start test of recovery, where only whether it matches counts, never its error or state.
// Where the text alone shows that no target here can be followed by either symbol, it fails at
// once without reading the target, so that skipping through deeply nested text costs each place
// a constant amount of work instead of a descent to the nesting limit.
Outcome assignmentStartAhead(Parser& p, AssignmentSymbols symbols);

}  // namespace corvane::parser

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
Res assignmentStartAhead(Parser& p, AssignmentSymbols symbols);

// Whether the text at the current position rules out a target followed by "<=" or ":=": a word
// or a "(" group whose suffixes (groups and "." words) end before anything else, or a group left
// unclosed before ";" or the end of the input. False where it cannot tell (a character literal
// holding a parenthesis or a quoting character inside the groups, letters above ASCII).
bool noAssignmentStartAt(const Parser& p);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closers.h"

namespace corvane::parser {

// A closer or a branch word of a construct around the statements being read ("end process" in a
// loop, "elsif" in a loop of an if branch, "when" in an if of a case alternative) ends the
// statements opened inside it: each of those records its missing closer once and is closed there,
// leaving the word to the construct it belongs to. A word inserted before a statement ("loop x :=
// 1;") then costs one error where its closer was due, not a closer missing at every level.

// Whether a closer or branch word of a statement around the statements being read stands here:
// "end" and the word of an open statement that holds statements, or an open branch word. Never
// consumes.
bool atEnclosingCloser(Parser& p);

// Whether the statements being read end here for a construct around them (see yieldHere).
inline bool atYield(const Parser& p) { return p.yieldAt == p.s.off; }

// The statement that failed here without consuming stands at a closer or branch word of a
// construct around it: its error `e` is recorded, and every list and closer inside that construct
// ends here. Returns false, changing nothing, where no such word stands.
bool yieldHere(Parser& p, const Err& e);

// The closer of a statement that holds statements: a broken "end" taken as read (see
// takeBrokenEnd), the construct's closer, or, where a construct around it takes the words here,
// nothing: its error is recorded once and the statement is closed where it stands.
Outcome parseStatementCloser(Parser& p, Construct c, const OwnName& label);

}  // namespace corvane::parser

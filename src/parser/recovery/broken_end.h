#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Whether the statement that begins here and failed is the "end" of a construct its fault broke
// apart: on its line, up to its ";", words that join to "end" ("e - nd"), then the construct's
// word, then at most a name. The words are "if", "loop", "case" and "process" in a statement's
// list, and "function" and "procedure" in a subprogram body's (`body`). Where so, the list it
// stands in ends here and the construct's closer is taken as read (see takeBrokenEnd). Never
// consumes.
bool markBrokenEndHere(Parser& p, bool body);

// Whether a broken "end" was marked where the parser stands (a statement list's end).
inline bool atBrokenEnd(const Parser& p) { return p.brokenEnd.at == p.s.off; }

// Reads the broken "end" marked here as a construct's closer (its error is recorded already):
// through its ";" for the closers of if, case, loop and process statements, up to it for a
// subprogram body, whose declaration reads the ";".
Outcome takeBrokenEnd(Parser& p, bool throughSemicolon = true);

}  // namespace corvane::parser

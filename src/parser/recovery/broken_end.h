#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Whether the statement that begins here and failed is the "end" of a statement its fault broke
// apart: on its line, up to its ";", words that join to "end" ("e - nd"), then "if", "loop",
// "case" or "process", then at most a name. Where so, the list it stands in ends here and the
// construct's closer is taken as read through that ";" (see takeBrokenEnd). Never consumes.
bool markBrokenEndHere(Parser& p);

// Whether a broken "end" was marked where the parser stands (a statement list's end).
inline bool atBrokenEnd(const Parser& p) { return p.brokenEnd.at == p.s.off; }

// Reads the broken "end" marked here, through its ";", as a construct's closer (its error is
// recorded already): the closers of if, case, loop and process statements take it.
Outcome takeBrokenEnd(Parser& p);

}  // namespace corvane::parser

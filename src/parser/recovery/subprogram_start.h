#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Whether a subprogram begins here ("function", "procedure", "pure" or "impure", but not the
// word of an "end function" or "end procedure"): where a declaration that lacks its ";" is
// followed by a subprogram body, the skip stops before the body rather than inside it, at a
// "begin" that the declarative part would take for its own. Read as `reservedKw` reads the word.
Outcome subprogramStart(Parser& p);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A package instantiation ("package" name "is" "new" ...) or a subprogram instantiation
// ("function" or "procedure", designator, "is" "new", the subprogram's name, an optional
// signature and generic map) among the declarations of a declarative part, without the ";".
// The tree keeps nothing of either. Each head backtracks up to "new", so that a package,
// function or procedure declaration can be tried on the same text. Needs the parser's arena.
Outcome parseInstantiationDeclaration(Parser& p);

}  // namespace corvane::parser

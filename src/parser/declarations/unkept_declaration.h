#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The declarations that a declarative part reads and the tree keeps nothing of, each with its
// ";": package and subprogram instantiations (see parseInstantiationDeclaration), packages and
// package bodies declared inside a unit, a block, a process or a subprogram, group templates and
// groups. The nested packages and the groups are tried only where their first word stands, so
// an item that is none of these fails as an instantiation alone would. Needs the parser's arena.
Outcome parseUnkeptDeclaration(Parser& p);

}  // namespace corvane::parser

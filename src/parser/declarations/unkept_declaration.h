#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The declarations that a declarative part reads and the tree keeps nothing of, each with its
// ";": subprogram instantiations (see parseInstantiationDeclaration), packages and
// package bodies declared inside a unit, a block, a process or a subprogram, group templates and
// groups. The nested packages and the groups are tried only where their first word stands, so
// an item that is none of these fails as an instantiation alone would. A package declaration
// holds no package body (`packages` says whether the region may). A package instantiation, read
// on the same path, goes to `instance` (set only when the whole declaration is read), which the
// part keeps. Needs the parser's arena.
enum class NestedPackages : uint8_t { AndBodies, WithoutBodies };
Outcome parseUnkeptDeclaration(Parser& p, syntax::Opt<syntax::PackageInstantiation>& instance,
                               NestedPackages packages = NestedPackages::AndBodies);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// "package" name "is" "new" prefix "." package [generic map aspect], without the closing ";".
// The first four tokens backtrack as one unit, so that a package declaration ("package" name
// "is" and no "new") can be tried on the same text; from the prefix on it is committed.
// A generic map holding the box "<>" is kept as no generic map. Needs the parser's arena.
Outcome parsePackageInstantiation(Parser& p, syntax::PackageInstantiation& out);

}  // namespace corvane::parser

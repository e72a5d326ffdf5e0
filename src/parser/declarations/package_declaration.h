#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// A package declaration from its name (the design-unit parser reads "package") through the ";"
// of its end statement: name "is" [generic clause] items "end" ["package"] [name] ";". The name
// after "end" is read and not compared. Each item is read with recovery: a broken item records
// its error, the input is skipped to the next ";" or package stop keyword, and the item is
// dropped, so the rest of the package still parses. Needs the parser's arena.
Outcome parsePackageDeclaration(Parser& p, syntax::Package& out);

}  // namespace corvane::parser

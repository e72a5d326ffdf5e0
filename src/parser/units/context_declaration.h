#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// A context declaration after its keyword "context": identifier "is", a context clause, then
// "end" ["context"] [name] ";". No recovery of its own. Needs the parser's arena.
Outcome parseContextDeclaration(Parser& p, syntax::ContextDeclaration& declaration);

}  // namespace corvane::parser

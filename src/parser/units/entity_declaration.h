#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// An entity declaration from its name ("entity" is the design-unit parser's) up to its closer:
// name "is" [generic clause] [port clause] declarative items ["begin" statements]. The name, the
// clauses and the declarative items are located; their spans adjoin.
Outcome parseEntityDeclarationInner(Parser& p, syntax::Entity& out);

// The same and the closer "end" ["entity"] [name] ";" (the name is compared with nothing).
// No recovery of its own: the design-unit parser recovers a broken entity.
Outcome parseEntityDeclaration(Parser& p, syntax::Entity& out);

}  // namespace corvane::parser

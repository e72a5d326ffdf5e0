#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// What lies between "architecture" and "begin" (left unread): name "of" entity name "is"
// declarative part. Sets the first three fields of `out`, each located.
Outcome parseArchitectureHead(Parser& p, syntax::Architecture& out);

// The concurrent statements of an architecture up to "end" (left unread), each recovered on its
// own, located as a whole from after "begin" to that "end".
Outcome parseArchitectureStatementPart(Parser& p, syntax::ConcurrentStatementPart& out);

// The head, "begin" and the statement part.
Outcome parseArchitectureBodyInner(Parser& p, syntax::Architecture& out);

// An architecture body from its name ("architecture" is the design-unit parser's) through its
// closer "end" ["architecture"] [name] ";" (the name is compared with nothing). No recovery of
// its own beyond its lists: the design-unit parser recovers a broken architecture.
Outcome parseArchitectureBody(Parser& p, syntax::Architecture& out);

}  // namespace corvane::parser

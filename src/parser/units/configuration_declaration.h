#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// "configuration" name "of" entity "is" {use clause} block configuration ";" "end"
// ["configuration"] [name], without the final ";" (the design-unit parser's). The entity name is
// one identifier; the use clauses and the closing name are read and dropped. Fails empty only where "configuration" does not stand; no recovery.
// Needs the parser's arena.
Outcome parseConfigurationDeclaration(Parser& p, syntax::Configuration& out);

}  // namespace corvane::parser

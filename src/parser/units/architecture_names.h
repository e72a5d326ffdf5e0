#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// name "of" entity name after "architecture": sets the first two fields of `out`, each located
// from the name to the next token. Fails empty only where the architecture name fails empty.
Outcome parseArchitectureNames(Parser& p, syntax::Architecture& out);

}  // namespace corvane::parser

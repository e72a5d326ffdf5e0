#pragma once

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"
#include "syntax/types.h"

namespace corvane::parser {

// The optional ":=" and expression that ends the declaration of a port, generic, function or
// procedure parameter, signal, variable or constant. Without ":=" (a lone ":" is no match) it
// yields nullptr, consumes nothing and leaves ":=" as a hint; after ":=" the expression is
// required (a consumed failure otherwise).
Outcome parseDefaultValue(Parser& p, const syntax::Expression*& out);

// The optional ":" and subtype indication after the designator of an alias declaration, with the
// same rules (":" also matches the first character of ":=").
Outcome parseAliasSubtypeIndication(Parser& p, const syntax::Type*& out);

}  // namespace corvane::parser

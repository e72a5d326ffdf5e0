#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// Three type definitions that commit at their first token and fail without consuming when it is
// not there.

// "(" literal {"," literal} ")", each literal a character literal or an identifier.
Outcome parseEnumerationTypeDefinition(Parser& p, syntax::TypeDefinition& out);

// "file" "of" subtype_indication
Outcome parseFileTypeDefinition(Parser& p, syntax::TypeDefinition& out);

// "access" identifier [constraint]: no selection; the constraint is read and not kept.
Outcome parseAccessTypeDefinition(Parser& p, syntax::TypeDefinition& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// Three type definitions that commit at their first token and fail without consuming when it is
// not there.

// "(" literal {"," literal} ")", each literal a character literal or an identifier.
Res parseEnumerationTypeDefinition(Parser& p, syntax::TypeDefinition& out);

// "file" "of" subtype_indication
Res parseFileTypeDefinition(Parser& p, syntax::TypeDefinition& out);

// "access" identifier [constraint]: no selection; the constraint is read and not kept.
Res parseAccessTypeDefinition(Parser& p, syntax::TypeDefinition& out);

}  // namespace corvane::parser

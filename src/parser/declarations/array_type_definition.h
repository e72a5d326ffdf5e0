#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// "array" "(" index {"," index} ")" "of" subtype_indication, where an index is a type mark,
// "range" and then "<>" or a directed range, or else any discrete range. Boxes and ranges may be
// mixed. Fails without consuming when "array" is not there; after it everything is required.
Outcome parseArrayTypeDefinition(Parser& p, syntax::TypeDefinition& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/types.h"

namespace corvane::parser {

// "record" identifiers ":" subtype_indication ";" { identifiers ":" subtype_indication ";" } "end"
// "record" [name]: the repeated name is checked against `typeName` and not kept. Fails without
// consuming when "record" is not there; after it everything is required.
Outcome parseRecordTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out);

}  // namespace corvane::parser

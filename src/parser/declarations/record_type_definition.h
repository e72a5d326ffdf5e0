#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// "record" identifiers ":" subtype_indication ";" { identifiers ":" subtype_indication ";" } "end"
// "record" [name]: the repeated name is read and not compared or kept. Fails without consuming
// when "record" is not there; after it everything is required.
Outcome parseRecordTypeDefinition(Parser& p, syntax::TypeDefinition& out);

}  // namespace corvane::parser

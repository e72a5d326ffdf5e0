#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/types.h"

namespace corvane::parser {

// "range" directed_range [units block]: integer, floating-point and physical types. Fails without
// consuming when "range" is not there; after it the directed range is required. The units
// block's closing name is checked against `typeName`.
Outcome parseRangeTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out);

// The optional units block of a physical type:
//   "units" primary ";" { secondary "=" [number] unit ";" } "end" "units" [name]
// The number is read and not kept; the name is checked against `typeName`. Never fails without
// consuming: without "units" it yields nullptr and leaves "units" as a hint.
Outcome parsePhysicalUnits(Parser& p, const OwnName& typeName, const syntax::UnitsDecl*& out);

}  // namespace corvane::parser

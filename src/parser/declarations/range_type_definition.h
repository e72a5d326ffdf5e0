#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// "range" directed_range [units block]: integer, floating-point and physical types. Fails without
// consuming when "range" is not there; after it the directed range is required.
Outcome parseRangeTypeDefinition(Parser& p, syntax::TypeDefinition& out);

// The optional units block of a physical type:
//   "units" primary ";" { secondary "=" [number] unit ";" } "end" "units"
// The number is read and not kept. Never fails without consuming: without "units" it yields
// nullptr and leaves "units" as a hint.
Outcome parsePhysicalUnits(Parser& p, const syntax::UnitsDecl*& out);

}  // namespace corvane::parser

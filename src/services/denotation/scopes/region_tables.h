#pragma once

// The tables that resolving a name anywhere in a parse reads for its regions (the declarations and
// labels of each of them), let go once nothing reads them: a parse whose words are all resolved
// ahead is read through the table of what they denote, and the next request that resolves a name
// there makes them again.

#include "parser/parse_result.h"

namespace corvane::services {

// Lets the tables of the parse's regions go (processes, blocks, generate bodies, subprogram
// bodies, protected types and their bodies, an architecture's parts), but those of its packages'
// and package bodies' own parts, which the index holds, and of an entity's items, which every
// request in its architectures reads.
void releaseRegionTables(const parser::ParseResult& parse);

}  // namespace corvane::services

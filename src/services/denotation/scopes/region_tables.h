#pragma once

// The tables that resolving a name anywhere in a parse reads, made ahead for all of its regions:
// a references request resolves words in every file that may name a declaration, and would
// otherwise make them then, on its own path and interleaved with its passing work.

#include "parser/parse_result.h"

namespace corvane::services {

// Makes, and keeps with the parse, its line index, the declarations and labels of each of its
// units and of every region inside them (processes, blocks, generate bodies, subprogram bodies,
// protected types and their bodies), as the resolution of a name there asks for them.
void makeRegionTables(const parser::ParseResult& parse);

}  // namespace corvane::services

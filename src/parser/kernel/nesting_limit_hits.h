#pragma once

#include <cstdint>

namespace corvane::parser {

// How often parses on this thread have failed at the nesting limit. Each hit ends a descent as
// deep as the limit allows, so a count that grows with the length of the input shows a parse whose
// work grows faster than the input.
uint64_t nestingLimitHitsOnThisThread();

}  // namespace corvane::parser

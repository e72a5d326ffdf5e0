#pragma once

// The memory a parse result holds, for the caches that keep parses within a byte budget.

#include <cstddef>

#include "parser/parse_result.h"

namespace corvane::services {

// Its text, the arena chunks of its tree and its error records, with the
// records' own strings and lists.
std::size_t parseResultBytes(const parser::ParseResult& result);

}  // namespace corvane::services

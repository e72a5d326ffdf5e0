#pragma once

// The tag lines of a parsed file, which the ctags command sorts by their bytes (code point order)
// and merges with the other files' into the tags file.

#include <string>
#include <vector>

#include "parser/parse_result.h"
#include "services/config/tag_kinds.h"

namespace corvane::services {

// The tag lines of one parsed file, in production order: those of its units read whole, then those
// of the units cut short by a syntax error (what was read of them).
std::vector<std::string> fileTagLines(const TagKindConfig& kinds, const parser::ParseResult& file);

}  // namespace corvane::services

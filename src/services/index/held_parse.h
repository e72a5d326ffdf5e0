#pragma once

// The parse of a file that the design index keeps with its units' rows.

#include <string>

#include "services/index/design_index.h"

namespace corvane::services {

// The parse that the index keeps of `file`, with its units: the text of it that the tables hold.
ParseResultPtr heldParseOf(const Database& index, const std::string& file);

}  // namespace corvane::services

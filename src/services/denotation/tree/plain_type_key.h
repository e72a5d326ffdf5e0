#pragma once

// The key of a type written as a bare type mark (`word_t`, not `pkg.word_t` nor `word_t(0 to 3)`'s
// mark with suffixes): how a declaration's own type is compared before any name is resolved.

#include <optional>
#include <string>

#include "syntax/tree.h"

namespace corvane::services {

// The mark's name key when it is a plain identifier (no selection, no suffix).
std::optional<std::string> plainTypeKey(const syntax::Type& type);

}  // namespace corvane::services

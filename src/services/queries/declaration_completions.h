#pragma once

// The completion entry of a declaration, and the rule that an entry equal to
// one already offered under the same name (a package opened twice, a unit
// declared in two files) is not offered again.

#include <cstddef>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/symbols/symbol.h"

namespace corvane::services {

Completion declarationCompletion(const Symbol& symbol);

// Appends `entry` to `out` unless one of `out`'s entries from `first` on equals it.
void appendDistinct(Completion entry, std::size_t first, std::vector<Completion>& out);

}  // namespace corvane::services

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

// Whether a declaration is offered where a name may be typed: an attribute is named only after an
// apostrophe and a record's element only after its record's prefix, so they are not.
bool offeredWhereNamesAre(const Symbol& symbol);

// Appends `entry` to `out` unless one of `out`'s entries from `first` on equals it.
void appendDistinct(Completion entry, std::size_t first, std::vector<Completion>& out);

}  // namespace corvane::services

#pragma once

// Where a name stands in one of the project-wide scope tables: every row under its key.

#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/scope/scope_data.h"

namespace corvane::services {

// The rows under `key` (a name already folded to its key), as file and line, in the order they
// were added, each place once; empty when there are none.
std::vector<Loc> scopeLocations(const ScopeTable& table, const std::string& key);

// Drops every location that an earlier one of the list already names, keeping the order.
void dropRepeatedLocations(std::vector<Loc>& locations);

}  // namespace corvane::services

#pragma once

// Where a name is declared or used in the project, by the scope tables alone:
// every row under the name's key, whatever the letter case of the request.

#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/snapshot_cell.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

// The rows of the declaration table under the identifier's key, in the order
// they were added; empty when there are none.
std::vector<Loc> impreciseDefinitions(const SnapshotCell<ScopeTables>& scopeTables, const std::string& identifier);

// The same over the reference table.
std::vector<Loc> referencesOf(const SnapshotCell<ScopeTables>& scopeTables, const std::string& identifier);

}  // namespace corvane::services

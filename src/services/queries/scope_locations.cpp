#include "services/queries/scope_locations.h"

namespace corvane::services {

std::vector<Loc> scopeLocations(const ScopeTable& table, const std::string& key) {
  std::vector<Loc> locations;
  // Bytes of the file name that are no UTF-8 become U+FFFD when the location is written as JSON.
  for (const ScopeTable::TableRow* row : tableLookup(key, table))
    locations.push_back(Loc{row->rowFile, row->rowValue.startLine});
  return locations;
}

}  // namespace corvane::services

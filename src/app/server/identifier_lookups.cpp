#include "app/server/identifier_lookups.h"

#include "parser/lexical/name_key.h"

namespace corvane::app::server {

namespace {

std::vector<services::Loc> lookUp(const services::ScopeTable& table, const std::string& identifier) {
  std::vector<services::Loc> locations;
  for (const services::ScopeTable::TableRow* row : tableLookup(parser::nameKey(identifier), table))
    locations.push_back(rowToLoc(*row));
  return locations;
}

}  // namespace

services::Loc rowToLoc(const services::ScopeTable::TableRow& row) {
  // Bytes of the file name that are no UTF-8 become U+FFFD when the location is written as JSON.
  return services::Loc{row.rowFile, row.rowValue.startLine};
}

std::vector<services::Loc> impreciseDefinitions(const services::SnapshotCell<services::ScopeData>& scopeTables,
                                                const std::string& identifier) {
  return lookUp(scopeTables.load()->declarationTable, identifier);
}

std::vector<services::Loc> referencesOf(const services::SnapshotCell<services::ScopeData>& scopeTables,
                                        const std::string& identifier) {
  return lookUp(scopeTables.load()->referenceTable, identifier);
}

}  // namespace corvane::app::server

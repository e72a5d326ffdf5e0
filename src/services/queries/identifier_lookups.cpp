/*
 * Both lookups take the scope tables as they stand at the call, fold the identifier to its name
 * key and let `scopeLocations` collect the rows; only the table read differs.
 */
#include "services/queries/identifier_lookups.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/scope_locations.h"

namespace corvane::services {

std::vector<Loc> impreciseDefinitions(const SnapshotCell<ScopeTables>& scopeTables, const std::string& identifier) {
  return scopeLocations(scopeTables.load()->declarationTable, parser::nameKey(identifier));
}

std::vector<Loc> referencesOf(const SnapshotCell<ScopeTables>& scopeTables, const std::string& identifier) {
  return scopeLocations(scopeTables.load()->referenceTable, parser::nameKey(identifier));
}

}  // namespace corvane::services

/*
 * Finds the locations of an identifier in the declaration table or the reference table, after
 * turning it into the parser's name key. Each call loads the snapshot anew, so two calls may see
 * different tables.
 */
#include "app/server/identifier_lookups.h"

#include "parser/lexical/name_key.h"
#include "services/queries/scope_locations.h"

namespace corvane::app::server {

std::vector<services::Loc> impreciseDefinitions(const services::SnapshotCell<services::ScopeTables>& scopeTables,
                                                const std::string& identifier) {
  return services::scopeLocations(scopeTables.load()->declarationTable, parser::nameKey(identifier));
}

std::vector<services::Loc> referencesOf(const services::SnapshotCell<services::ScopeTables>& scopeTables,
                                        const std::string& identifier) {
  return services::scopeLocations(scopeTables.load()->referenceTable, parser::nameKey(identifier));
}

}  // namespace corvane::app::server

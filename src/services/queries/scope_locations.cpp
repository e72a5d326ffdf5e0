/*
 * Collects the places where a key stands, either as the project-wide table has them or with one
 * open file's rows replaced by those of its current parse. openTextLocations makes the rows from
 * the parse and scopeLocationsOverText merges them into the table's. Both routes end in
 * dropRepeatedLocations, so a place is listed once.
 */
#include "services/queries/scope_locations.h"

#include <set>
#include <utility>

namespace corvane::services {

std::vector<Loc> scopeLocations(const ScopeTable& table, const std::string& key) {
  std::vector<Loc> locations;
  // Bytes of the file name that are no UTF-8 become U+FFFD when the location is written as JSON.
  for (const ScopeTable::TableRow* row : table.rowsWithKey(key))
    locations.push_back(Loc{row->rowFile, row->rowValue.startLine, row->rowValue.name});
  dropRepeatedLocations(locations);
  return locations;
}

namespace {

std::vector<Loc> scopeLocationsOverText(const ScopeTable& table, const std::string& key, std::string_view openFile,
                                        const std::vector<ScopeTableRow>& openRows, ScopeRowFilter keep,
                                        bool* dropped) {
  std::vector<Loc> locations;
  bool opened = false;
  // Without a filter every row passes. `dropped` is only ever set to true here, so a caller that
  // reads it must start it at false.
  auto kept = [&](const ScopeRow& row) {
    if (keep == nullptr || keep(row)) return true;
    if (dropped) *dropped = true;
    return false;
  };
  auto addOpenRows = [&] {
    opened = true;
    for (const ScopeTableRow& row : openRows)
      if (row.rowKey == key && kept(row.rowValue))
        locations.push_back(Loc{row.rowFile, row.rowValue.startLine, row.rowValue.name});
  };
  // The open file's rows all go in where the table first has a kept row of that file. With table
  // rows a:3, b:5, c:7, b:9 and b's parse giving 6 and 10, the result is a:3, b:6, b:10, c:7.
  for (const ScopeTable::TableRow* row : table.rowsWithKey(key)) {
    if (!kept(row->rowValue)) continue;
    if (row->rowFile != openFile) {
      locations.push_back(Loc{row->rowFile, row->rowValue.startLine, row->rowValue.name});
    } else if (!opened) {
      addOpenRows();
    }
  }
  // No kept table row belongs to the open file, as when the name is new in the editor: its rows go
  // last.
  if (!opened) addOpenRows();
  dropRepeatedLocations(locations);
  return locations;
}

}  // namespace

std::vector<Loc> openTextLocations(const ScopeTable& table, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep,
                                   bool* dropped) {
  ScopeFileRows rows;
  // A failed parse has no rows: the table's rows of the file stand.
  if (parse && parse->succeeded()) rows = scopeFileRows(defaultScopeConfig, parse->fileName, *parse);
  const std::string_view openFile = parse && parse->succeeded() ? std::string_view(parse->fileName) : std::string_view();
  return scopeLocationsOverText(table, key, openFile, rows.*part, keep, dropped);
}

// A place is a file and a line: of two names on one line, the first stays.
void dropRepeatedLocations(std::vector<Loc>& locations) {
  if (locations.size() < 2) return;
  std::set<std::pair<std::string_view, int64_t>> seen;
  std::vector<Loc> kept;
  kept.reserve(locations.size());
  for (Loc& location : locations) {
    // The views point into `locations`, whose strings stay where they are until the end.
    if (seen.emplace(location.locFName, location.locLine).second) kept.push_back(location);
  }
  locations = std::move(kept);
}

}  // namespace corvane::services

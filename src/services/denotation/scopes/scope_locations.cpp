#include "services/denotation/scopes/scope_locations.h"

#include <algorithm>
#include <memory>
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

struct RowKeyOrder {
  bool operator()(const ScopeTableRow& a, const ScopeTableRow& b) const { return a.rowKey < b.rowKey; }
  bool operator()(const ScopeTableRow& a, const std::string& key) const { return a.rowKey < key; }
  bool operator()(const std::string& key, const ScopeTableRow& b) const { return key < b.rowKey; }
};

// The scope rows of the open text, each part in the order of its keys (a key's rows in the order
// of the text), made once for the parse and kept with it: a large text holds many.
std::shared_ptr<const ScopeFileRows> openTextRows(const parser::ParseResult& parse) {
  static const char kRowsOfText = 0;  // tells this table apart among those kept with a parse
  return std::static_pointer_cast<const ScopeFileRows>(parse.derived(&kRowsOfText, [&] {
    ScopeFileRows rows = scopeFileRows(defaultScopeConfig, parse.fileName, parse);
    std::stable_sort(rows.declarations.begin(), rows.declarations.end(), RowKeyOrder{});
    std::stable_sort(rows.references.begin(), rows.references.end(), RowKeyOrder{});
    // Kept as long as the parse: no room for more rows.
    rows.declarations.shrink_to_fit();
    rows.references.shrink_to_fit();
    return std::shared_ptr<const void>(std::make_shared<const ScopeFileRows>(std::move(rows)));
  }));
}

std::vector<Loc> scopeLocationsOverText(const ScopeTable& table, const std::string& key, std::string_view openFile,
                                        const std::vector<ScopeTableRow>& openRows, ScopeRowFilter keep,
                                        bool* dropped) {
  std::vector<Loc> locations;
  bool opened = false;
  auto kept = [&](const ScopeRow& row) {
    if (keep == nullptr || keep(row)) return true;
    if (dropped) *dropped = true;
    return false;
  };
  auto addOpenRows = [&] {
    opened = true;
    auto [from, to] = std::equal_range(openRows.begin(), openRows.end(), key, RowKeyOrder{});
    for (auto row = from; row != to; ++row)
      if (kept(row->rowValue)) locations.push_back(Loc{row->rowFile, row->rowValue.startLine, row->rowValue.name});
  };
  for (const ScopeTable::TableRow* row : table.rowsWithKey(key)) {
    if (!kept(row->rowValue)) continue;
    if (row->rowFile != openFile) {
      locations.push_back(Loc{row->rowFile, row->rowValue.startLine, row->rowValue.name});
    } else if (!opened) {
      addOpenRows();
    }
  }
  if (!opened) addOpenRows();
  dropRepeatedLocations(locations);
  return locations;
}

}  // namespace

void keepOpenTextRows(const parser::ParseResult& parse) {
  if (parse.succeeded()) openTextRows(parse);
}

std::vector<Loc> openTextLocations(const ScopeTable& table, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep,
                                   bool* dropped) {
  // A failed parse has no rows: the table's rows of the file stand.
  static const ScopeFileRows kNone;
  std::shared_ptr<const ScopeFileRows> rows = parse && parse->succeeded() ? openTextRows(*parse) : nullptr;
  const std::string_view openFile = rows ? std::string_view(parse->fileName) : std::string_view();
  return scopeLocationsOverText(table, key, openFile, (rows ? *rows : kNone).*part, keep, dropped);
}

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

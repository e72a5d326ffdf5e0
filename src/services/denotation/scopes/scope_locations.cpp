#include "services/denotation/scopes/scope_locations.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The scope rows of a text, each part in the order of its keys (a key's rows in the order of the
// text), made once for its parse and kept with it: a large text holds many, and a project keeps
// them for each of its files. Every row is of the parse's file, so it keeps no name of it, and
// the keys are held once each, in one string.
struct OpenTextRows {
  struct Row {
    uint32_t keyStart;
    uint32_t keySize;
    ScopeRow value;
  };
  std::string keys;
  std::vector<Row> declarations;
  std::vector<Row> references;

  std::string_view keyOf(const Row& row) const { return std::string_view(keys).substr(row.keyStart, row.keySize); }
};

// The rows of one part in key order, each key appended to `keys` once.
std::vector<OpenTextRows::Row> rowsInKeyOrder(std::vector<ScopeTableRow>& rows, std::string& keys) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ScopeTableRow& a, const ScopeTableRow& b) { return a.rowKey < b.rowKey; });
  std::vector<OpenTextRows::Row> kept;
  kept.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].rowKey != rows[i - 1].rowKey) keys.append(rows[i].rowKey);
    const std::size_t size = rows[i].rowKey.size();
    kept.push_back({static_cast<uint32_t>(keys.size() - size), static_cast<uint32_t>(size), rows[i].rowValue});
  }
  return kept;
}

const char kRowsOfText = 0;  // tells this table apart among those kept with a parse

std::shared_ptr<const OpenTextRows> openTextRows(const parser::ParseResult& parse) {
  return std::static_pointer_cast<const OpenTextRows>(parse.derived(&kRowsOfText, [&] {
    ScopeFileRows rows = scopeFileRows(defaultScopeConfig, parse.fileName, parse);
    OpenTextRows kept;
    kept.declarations = rowsInKeyOrder(rows.declarations, kept.keys);
    kept.references = rowsInKeyOrder(rows.references, kept.keys);
    kept.keys.shrink_to_fit();
    return std::shared_ptr<const void>(std::make_shared<const OpenTextRows>(std::move(kept)));
  }));
}

// With no `open` rows, the table's rows as they stand.
std::vector<Loc> scopeLocationsOverText(const ScopeTable& table, const std::string& key, std::string_view openFile,
                                        const OpenTextRows* open, const std::vector<OpenTextRows::Row>* openRows,
                                        ScopeRowFilter keep, bool* dropped) {
  std::vector<Loc> locations;
  bool opened = open == nullptr;
  auto kept = [&](const ScopeRow& row) {
    if (keep == nullptr || keep(row)) return true;
    if (dropped) *dropped = true;
    return false;
  };
  auto addOpenRows = [&] {
    opened = true;
    auto from = std::partition_point(openRows->begin(), openRows->end(),
                                     [&](const OpenTextRows::Row& row) { return open->keyOf(row) < key; });
    for (auto row = from; row != openRows->end() && open->keyOf(*row) == key; ++row)
      if (kept(row->value)) locations.push_back(Loc{std::string(openFile), row->value.startLine, row->value.name});
  };
  for (const ScopeTable::TableRow* row : table.rowsWithKey(key)) {
    if (!kept(row->rowValue)) continue;
    if (!open || row->rowFile != openFile) {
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

void letGoOpenTextRows(const parser::ParseResult& parse) { parse.releaseDerived(&kRowsOfText); }

std::vector<Loc> openTextLocations(const ScopeTable& table, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep,
                                   bool* dropped) {
  // A failed parse has no rows: the table's rows of the file stand.
  static const OpenTextRows kNone;
  std::shared_ptr<const OpenTextRows> rows = parse && parse->succeeded() ? openTextRows(*parse) : nullptr;
  const std::string_view openFile = rows ? std::string_view(parse->fileName) : std::string_view();
  const OpenTextRows& open = rows ? *rows : kNone;
  const bool declarations = part == &ScopeFileRows::declarations;
  return scopeLocationsOverText(table, key, openFile, &open, declarations ? &open.declarations : &open.references,
                                keep, dropped);
}

std::vector<Loc> openTextLocations(const ScopeTables& scopes, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep,
                                   bool* dropped) {
  const ScopeTable& table = part == &ScopeFileRows::declarations ? scopes.declarationTable : scopes.referenceTable;
  if (parse) {
    auto made = scopes.textParses.find(parse->fileName);
    if (made != scopes.textParses.end() && made->second.lock() == parse)
      return scopeLocationsOverText(table, key, {}, nullptr, nullptr, keep, dropped);
  }
  return openTextLocations(table, key, parse, part, keep, dropped);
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

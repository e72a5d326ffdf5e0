/*
 * Builds and joins the tables that editor queries look names up in. Declarations are first wrapped
 * with their location, then whole tables are appended to one another; under a shared key, entries
 * of the earlier table stay ahead of later ones.
 */
#include "services/editor/name_tables.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

NameTable unitNameTable(const UnitTable& unit) {
  NameTable table;
  // The source map is sorted the same way, so each key belongs at the end and the hint spares a
  // search.
  for (const auto& [key, symbol] : unit) table.emplace_hint(table.end(), key, std::vector{ScopeEntry{ThisUnit{}, symbol}});
  return table;
}

NameTable packageNameTable(const PackageSymbolTable& package, const PackageLoc& where) {
  NameTable table;
  for (const auto& [key, symbols] : package) {
    std::vector<ScopeEntry> entries;
    entries.reserve(symbols.size());
    for (const Symbol& symbol : symbols) entries.push_back(ScopeEntry{where, symbol});
    table.emplace_hint(table.end(), key, std::move(entries));
  }
  return table;
}

const std::vector<ScopeEntry>* textMapLookup(std::string_view key, const NameTable& table) {
  // The table's transparent comparison lets a view be searched for without making a string.
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

namespace {

void appendEntries(NameTable& into, const NameTable& table) {
  for (const auto& [key, entries] : table) {
    auto& list = into[key];
    list.insert(list.end(), entries.begin(), entries.end());
  }
}

}  // namespace

NameTable concatNameTables(const NameTable& left, const NameTable& right) {
  NameTable merged = left;
  appendEntries(merged, right);
  return merged;
}

NameTable mergeNameTables(NameTable start, const std::vector<NameTable>& tables) {
  // Appends into the one table taken by value, instead of copying the growing result for each
  // table as repeated concatenation would.
  for (const NameTable& table : tables) appendEntries(start, table);
  return start;
}

NameSet nameSetFromList(const std::vector<std::string>& keys) { return NameSet(keys.begin(), keys.end()); }

UnitKey toPackageKey(std::string_view library, std::string_view unit) {
  return UnitKey{parser::nameKey(library), parser::nameKey(unit)};
}

}  // namespace corvane::services

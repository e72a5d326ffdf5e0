#pragma once

// The tables in which the editor queries look names up: ordered maps from a
// name key to what is declared under it. Tables are values: every operation
// returns a new table and leaves its arguments alone, since package tables
// belong to the design index and are shared by all requests. Keys compare by
// code point (UTF-8 byte order is code point order).

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/symbols/symbol.h"

namespace corvane::services {

// A declaration found by a query, with where it lives.
struct ScopeEntry {
  DeclLocation location;
  Symbol symbol;
};

// Name key -> every declaration of that name in scope; never an empty list.
using NameTable = std::map<std::string, std::vector<ScopeEntry>, std::less<>>;
// Name key -> the one declaration of a design unit or of one of its interface parts.
using UnitTable = std::map<std::string, Symbol, std::less<>>;
// Name key -> a package's declarations of that name, as the design index holds them.
using PackageSymbolTable = std::map<std::string, std::vector<Symbol>>;
using NameSet = std::set<std::string, std::less<>>;

// The unit's declarations as `ThisUnit` entries.
NameTable unitNameTable(const UnitTable& unit);
// A package's declarations as entries located at that package.
NameTable packageNameTable(const PackageSymbolTable& package, const PackageLoc& where);

// The entries under the key, or null; the key is taken as given (callers pass name keys).
const std::vector<ScopeEntry>* textMapLookup(std::string_view key, const NameTable& table);

// Every key of both tables; a key in both keeps the left entries followed by the right ones.
NameTable concatNameTables(const NameTable& left, const NameTable& right);
// `start` merged with each table in turn by `concatNameTables`.
NameTable mergeNameTables(NameTable start, const std::vector<NameTable>& tables);

// Every key of both tables; a key in both keeps the left table's value only.
template <class Map>
Map nameTableUnion(const Map& left, const Map& right) {
  Map united = left;
  for (const auto& [key, value] : right) united.emplace(key, value);
  return united;
}

// `start` united with each table in turn: a key keeps the value of the first table that holds it.
template <class Map>
Map nameTableUnions(Map start, const std::vector<Map>& tables) {
  for (const Map& table : tables)
    for (const auto& [key, value] : table) start.emplace(key, value);
  return start;
}

NameSet nameSetFromList(const std::vector<std::string>& keys);

// The key of a package reference: both names by `nameKey`, library first.
UnitKey toPackageKey(std::string_view library, std::string_view unit);

}  // namespace corvane::services

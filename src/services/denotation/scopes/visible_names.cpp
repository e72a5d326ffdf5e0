/*
 * Answers name queries on a package by reading its declaration table and its body table as one,
 * then filtering by what the use clause names. packageScope fills in the two tables from the
 * index, and find, opens and forEach read them. The scope owns neither table, so the index rows
 * must outlive it and the entries made from it.
 */
#include "services/denotation/scopes/visible_names.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/denotation/tree/plain_type_key.h"

namespace corvane::services {

std::span<const Symbol> PackageScope::find(std::string_view key) const {
  std::span<const Symbol> found;
  if (declaration) found = declaration->find(key);
  // The body is asked only when the package has nothing under the key; the two lists are never
  // merged.
  if (body && found.empty()) found = body->find(key);
  return !found.empty() && opens(key, found) ? found : std::span<const Symbol>();
}

bool PackageScope::opens(std::string_view key, std::span<const Symbol> symbols) const {
  if (nameOnly) return false;
  if (item.empty() || key == item) return true;
  // A type named by a use clause brings its enumeration literals and physical units along, a
  // subtype those of its type.
  auto ofItem = [&](std::string_view typeName) {
    // For `use lib.pkg.color;` the item is "color", so a literal red whose type name is color is
    // opened under the key "red".
    const std::string type = parser::nameKey(typeName);
    if (type == item) return true;
    // This calls back into opens with the item as key, which returns true at once, so the
    // recursion ends there.
    const std::span<const Symbol> named = find(item);
    return std::any_of(named.begin(), named.end(), [&](const Symbol& symbol) {
             const auto* subtype = std::get_if<SubTypeS>(&symbol.symbolKind);
             // With a subtype `warm` of color as the item, red is opened because the type behind
             // `warm` has the key "color".
             return subtype && plainTypeKey(subtype->subtype->subtype) == type;
           });
  };
  return std::any_of(symbols.begin(), symbols.end(), [&](const Symbol& symbol) {
    if (const auto* literal = std::get_if<EnumConstant>(&symbol.symbolKind)) return ofItem(literal->typeName);
    if (const auto* unit = std::get_if<PhysicalUnit>(&symbol.symbolKind)) return ofItem(unit->typeName);
    return false;
  });
}

void PackageScope::forEach(std::string_view keyPrefix,
                           const std::function<void(std::string_view, std::span<const Symbol>)>& f) const {
  // Stands in for an absent table so that the merge below needs no null tests.
  static const SymbolTable kNone;
  const SymbolTable& first = declaration ? declaration->table() : kNone;
  const SymbolTable& second = body ? body->table() : kNone;
  const std::string_view from = keyPrefix;
  auto inRange = [&](const SymbolTable& map, SymbolTable::const_iterator it) {
    return it != map.end() && it->first.compare(0, keyPrefix.size(), keyPrefix) == 0;
  };
  // Keys that share a prefix lie together in the sorted table, so each walk starts here and ends
  // at the first key without it.
  auto a = first.lower_bound(from);
  auto b = second.lower_bound(from);
  while (inRange(first, a) || inRange(second, b)) {
    // Merges two sorted tables. With a and c in the package, b and c in the body, f gets a, b,
    // then the package's c.
    if (!inRange(second, b) || (inRange(first, a) && a->first <= b->first)) {
      // The body's iterator steps past the shared key, or the name would be reported twice.
      if (inRange(second, b) && a->first == b->first) ++b;
      if (opens(a->first, a->second)) f(a->first, a->second);
      ++a;
    } else {
      if (opens(b->first, b->second)) f(b->first, b->second);
      ++b;
    }
  }
}

void PackageScope::appendEntries(std::span<const Symbol> symbols, std::vector<VisibleEntry>& out) const {
  // Entries point at the symbols themselves. Overloads declared as f1, f2 come out as f2, f1.
  for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol)
    out.push_back(VisibleEntry{location, &*symbol, package});
}

PackageScope packageScope(const Database& index, PackageLoc location, UnitKey key, PackageView view,
                          std::string_view file) {
  // An instantiated package declares what its generic package declares.
  const bool instantiated = index.packageTable.rowsWithKey(key).empty();
  // From here on the generic's key serves for both the package and the body lookup, and stays in
  // the scope.
  if (instantiated) key = instantiatedPackageKey(index, key);
  PackageScope scope{std::move(location), std::move(key)};
  if (const auto* row = rowOfFile(index.packageTable.rowsWithKey(scope.package), file)) {
    const auto& package = row->rowValue.importer;
    scope.declaration = &package.declarations;
    // Shown as the package declares its name, whatever the use clause's spelling; an instance
    // keeps its own name, not its generic package's.
    if (!instantiated) scope.location.package = std::string(package.packageUnit.value->packageName.value);
  }
  // What only the body declares is hidden from the package's users.
  if (view == PackageView::Users && scope.declaration) return scope;
  if (const auto* row = rowOfFile(index.packageBodyTable.rowsWithKey(scope.package), file))
    scope.body = &row->rowValue.importer.declarations;
  // Both pointers may still be null when the index has neither row; such a scope finds nothing.
  return scope;
}

}  // namespace corvane::services

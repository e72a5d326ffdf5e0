/*
 * Answers completion from the index alone, in two steps that the caller joins: a typed library
 * name is turned into a library key, and that key then selects either the units of the library or
 * the declarations of one of its packages. Both listings start at the typed prefix in a table
 * ordered by key and stop at the first key that no longer fits. Repeats are dropped only among
 * entries of the same key.
 */
#include "services/queries/library_completions.h"

#include <algorithm>
#include <utility>

#include "parser/lexical/name_key.h"
#include "services/queries/declaration_completions.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {
namespace {

// One overload for each kind of table entry, so that `collectUnits` can show the name the unit
// itself carries while it searches and sorts by the key.
std::string_view unitName(const PackageEntry& entry) { return entry.importer.packageUnit.value->packageName.value; }
std::string_view unitName(const PackageInstanceEntry& entry) { return entry.importer.value->instanceName; }
std::string_view unitName(const EntityEntry& entry) { return entry.importer.value->entityName.value; }
std::string_view unitName(const ConfigurationEntry& entry) { return entry.importer.value->configurationName; }
std::string_view unitName(const ContextEntry& entry) { return entry.importer.value->contextName.value; }

// `key` points into the table row, so the index must stay alive until the list has been sorted and
// merged.
struct FoundUnit {
  const std::string* key;
  Completion entry;
};

// The units of one table under the library whose names pass `typed`, in key order.
template <class Table>
void collectUnits(const Table& table, const std::string& libraryKey, const TypedPrefix& typed, std::string_view kindWord,
                  std::vector<FoundUnit>& out) {
  // Returning false ends the walk. That is sound because matching keys stand together: after the
  // last unit of the library that fits the prefix, no later key can fit.
  table.forEachKeyFrom(UnitKey{libraryKey, typed.key()}, [&](const UnitKey& key, const auto& row) {
    if (key.library != libraryKey || !typed.matchesKey(key.unit)) return false;
    const std::string name(unitName(row.rowValue));
    out.push_back({&key.unit, Completion{name, name, "U", std::string(kindWord), std::nullopt, CompletionKind::UnitKind}});
    return true;
  });
}

}  // namespace

std::optional<std::string> libraryNamed(const QueryContext& ide, const std::string& file, std::string_view name) {
  const std::string key = parser::nameKey(name);
  // Tested before the configured libraries, so `work` means the library of the requested file even
  // if a configured one bears that name.
  if (key == "work") return fileLibraryKey(ide, file);
  for (const LibraryPatterns& library : ide.libraryPatterns)
    if (parser::nameKey(library.library) == key) return key;
  return std::nullopt;
}

std::vector<Completion> libraryUnitCompletions(const Database& index, const std::string& libraryKey,
                                               const TypedPrefix& typed) {
  std::vector<FoundUnit> found;
  collectUnits(index.packageTable, libraryKey, typed, "PACKAGE", found);
  collectUnits(index.packageInstanceTable, libraryKey, typed, "PACKAGE", found);
  collectUnits(index.entityTable, libraryKey, typed, "ENTITY", found);
  collectUnits(index.configurationTable, libraryKey, typed, "CONFIGURATION", found);
  collectUnits(index.contextTable, libraryKey, typed, "CONTEXT", found);
  // Each table came out in key order, but one after another. Sorting brings equal keys from
  // different tables together, which the merge below needs, and stability keeps the table order
  // among them.
  std::stable_sort(found.begin(), found.end(), [](const FoundUnit& a, const FoundUnit& b) { return *a.key < *b.key; });
  std::vector<Completion> entries;
  entries.reserve(found.size());
  std::size_t keyStart = 0;  // where the entries of the current key begin
  for (std::size_t at = 0; at < found.size(); ++at) {
    if (at == 0 || *found[at - 1].key != *found[at].key) keyStart = entries.size();
    // Only `entry` is moved away; `key` stays readable for the comparison in the next round.
    appendDistinct(std::move(found[at].entry), keyStart, entries);
  }
  return entries;
}

std::vector<Completion> packageDeclarationCompletions(const Database& index, const std::string& libraryKey,
                                                      std::string_view package, const TypedPrefix& typed) {
  std::vector<Completion> entries;
  // Only what the package declares is selected through its name; its body's declarations are its own.
  const PackageScope scope =
      packageScope(index, PackageLoc{libraryKey, std::string(package)}, UnitKey{libraryKey, parser::nameKey(package)});
  // A package that the index does not hold gives an empty list.
  if (!scope.declaration) return entries;
  const SymbolTable& declared = scope.declaration->table();
  for (auto it = declared.lower_bound(typed.key()); it != declared.end() && typed.matchesKey(it->first); ++it) {
    // Marks where the entries of this key begin, so an overloaded name is compared with its own
    // entries and not with the whole list.
    const std::size_t first = entries.size();
    // The one declared last first, as the package's users see them.
    for (auto symbol = it->second.rbegin(); symbol != it->second.rend(); ++symbol)
      if (offeredWhereNamesAre(*symbol)) appendDistinct(declarationCompletion(*symbol), first, entries);
  }
  return entries;
}

}  // namespace corvane::services

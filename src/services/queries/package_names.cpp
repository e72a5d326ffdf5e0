/*
 * Finds what a name means inside one package: the package's own declarations first, then those of
 * the packages it imports. The scopes are gathered once at construction, so a lookup only searches
 * them.
 */
#include "services/queries/package_names.h"

#include <algorithm>

#include "parser/lexical/name_key.h"

namespace corvane::services {

UnitKey usedPackageKey(const syntax::Use& use, const std::string* ownLibraryKey) {
  std::string library = parser::nameKey(use.useLibrary.infoValue);
  // `work` stands for the library holding the clause: with own key `lib1`, `work.p` gives {lib1,
  // p}; with null, `work` stays.
  if (library == "work" && ownLibraryKey) library = *ownLibraryKey;
  return UnitKey{std::move(library), parser::nameKey(use.usePackage.infoValue)};
}

PackageNames::PackageNames(const Database& index, const UnitKey& package)
    : own_(packageScope(index, PackageLoc{}, package)) {
  std::vector<const syntax::Use*> uses;
  if (auto rows = tableLookup(package, index.packageTable); !rows.empty()) {
    for (const auto& use : rows.front()->rowValue.imports) uses.push_back(&use.infoValue);
  }
  // The body's imports follow the declaration's, and a missing row adds none.
  if (auto rows = tableLookup(package, index.packageBodyTable); !rows.empty()) {
    for (const auto& use : rows.front()->rowValue.imports) uses.push_back(&use.infoValue);
  }
  for (const syntax::Use* use : uses) {
    PackageLoc location{std::string(use->useLibrary.infoValue), std::string(use->usePackage.infoValue)};
    bool seen = std::any_of(imports_.begin(), imports_.end(), [&](const PackageScope& scope) {
      return scope.location == location;
    });
    // A repeated import keeps its first place, which sets the search order in `find`.
    if (!seen) imports_.push_back(packageScope(index, std::move(location), usedPackageKey(*use, &package.library)));
  }
}

std::vector<VisibleEntry> PackageNames::find(const std::string& key) const {
  std::vector<VisibleEntry> entries;
  if (const auto* symbols = own_.find(key)) {
    for (const Symbol& symbol : *symbols) entries.push_back(VisibleEntry{ThisUnit{}, &symbol, own_.package});
    // An own declaration hides every imported one of that key.
    return entries;
  }
  for (const PackageScope& scope : imports_) {
    if (const auto* symbols = scope.find(key)) {
      scope.appendEntries(*symbols, entries);
      // The first import with the key wins, so entries never mix two imports.
      break;
    }
  }
  return entries;
}

}  // namespace corvane::services

/*
 * Turns use clauses into package scopes and answers name lookups made from inside a package. The
 * constructor opens the package's own scope, gathers the use clauses of its context clause and
 * then of its body's, and opens each distinct one as an import. A lookup asks the own scope first
 * and goes on to the imports only when that has nothing. The order of the imports decides which of
 * them answers, so it must stay the order of the clauses.
 */
#include "services/denotation/scopes/package_names.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/context_uses.h"
#include "syntax/names.h"
#include "text/utf8.h"

namespace corvane::services {

UnitKey usedPackageKey(const syntax::Use& use, const std::string* ownLibraryKey) {
  return namedUnitKey(use.useLibrary.value, use.usePackage.value, ownLibraryKey);
}

std::string usedItemKey(const syntax::Use& use) {
  const syntax::NameRoot* item = use.useItem.value;
  if (!item) return {};
  if (item->isCharacter()) {
    // A character literal is no symbol; written with its apostrophes, it is no identifier's key either.
    std::string literal = "'";
    text::appendUtf8(literal, item->character());
    return literal + "'";
  }
  std::string key = parser::nameKey(item->text());
  return key == "all" ? std::string() : key;
}

// Tells `use lib.pkg;` from `use lib.pkg.all;`, since the item key is empty for both.
bool namesPackageAlone(const syntax::Use& use) { return use.useItem.value == nullptr; }

PackageScope usedPackageScope(const Database& index, PackageLoc location, const syntax::Use& use,
                              const std::string* ownLibraryKey, std::string_view file) {
  PackageScope scope =
      packageScope(index, std::move(location), usedPackageKey(use, ownLibraryKey), PackageView::Users, file);
  scope.item = usedItemKey(use);
  scope.nameOnly = namesPackageAlone(use);
  return scope;
}

PackageNames::PackageNames(const Database& index, const UnitKey& package)
    : own_(packageScope(index, PackageLoc{}, package, PackageView::Own)) {
  const UnitKey& declared = own_.package;  // the generic package of an instantiation
  const ContextSources sources{index, nullptr, &declared.library};
  std::vector<const syntax::Spanned<syntax::Use>*> uses;
  // Where several rows share the key, only the first one's context clause is read.
  if (auto rows = index.packageTable.rowsWithKey(declared); !rows.empty()) {
    uses = contextUses(sources, rows.front()->rowValue.contextClause);
  }
  if (auto rows = index.packageBodyTable.rowsWithKey(declared); !rows.empty()) {
    auto bodyUses = contextUses(sources, rows.front()->rowValue.contextClause);
    // The body's clauses go last, so on a clash between imports the package's own clauses win.
    uses.insert(uses.end(), bodyUses.begin(), bodyUses.end());
  }
  for (const auto* located : uses) {
    const syntax::Use* use = &located->value;
    PackageLoc location{std::string(use->useLibrary.value), std::string(use->usePackage.value)};
    const std::string item = usedItemKey(*use);
    const bool nameOnly = namesPackageAlone(*use);
    bool seen = std::any_of(imports_.begin(), imports_.end(), [&](const PackageScope& scope) {
      return scope.location == location && scope.item == item && scope.nameOnly == nameOnly;
    });
    if (!seen) imports_.push_back(usedPackageScope(index, std::move(location), *use, &declared.library));
  }
}

std::vector<VisibleEntry> PackageNames::find(const std::string& key) const {
  std::vector<VisibleEntry> entries;
  if (const std::span<const Symbol> symbols = own_.find(key); !symbols.empty()) {
    // The entries come out in the reverse of the scope's order. Returning right after them means
    // that no import's namesake joins, not even an overload.
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol)
      entries.push_back(VisibleEntry{ThisUnit{}, &*symbol, own_.package});
    return entries;
  }
  // With `use work.a.all; use work.b.all;` and an `f` in both, only the declarations of `a` are
  // returned.
  for (const PackageScope& scope : imports_) {
    if (const std::span<const Symbol> symbols = scope.find(key); !symbols.empty()) {
      scope.appendEntries(symbols, entries);
      break;
    }
  }
  return entries;
}

}  // namespace corvane::services

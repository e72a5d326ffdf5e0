#pragma once

// The names visible inside a package: its own declarations (package and body,
// the package's winning) and, where it declares no such name, those of the
// packages that its use clauses name, one level deep. Among imports the
// package named first wins a name whole.

#include <vector>

#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {

class PackageNames : public NameLookup {
 public:
  PackageNames(const Database& index, const UnitKey& package);
  std::vector<VisibleEntry> find(const std::string& key) const override;

 private:
  PackageScope own_;
  std::vector<PackageScope> imports_;
};

// The key of the package a use clause names. A library written "work" stands
// for `ownLibraryKey`, the library of the unit that holds the clause, when it
// has one.
UnitKey usedPackageKey(const syntax::Use& use, const std::string* ownLibraryKey);

// The key of the item a use clause selects in its package (`use lib.pkg.item;`, an operator's
// symbol without its quotes), which alone it makes visible; empty where it opens the whole package
// (`.all`) or names no item.
std::string usedItemKey(const syntax::Use& use);

// The scope that the use clause opens, shown as `location`: of a package that several files
// declare, the copy of `file` where it declares one.
PackageScope usedPackageScope(const Database& index, PackageLoc location, const syntax::Use& use,
                              const std::string* ownLibraryKey, std::string_view file = {});

}  // namespace corvane::services

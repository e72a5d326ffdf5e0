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

}  // namespace corvane::services

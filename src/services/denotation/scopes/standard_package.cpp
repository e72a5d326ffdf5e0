/*
 * Opens std.standard through the index and recognises a unit of that name by its folded key.
 */
#include "services/denotation/scopes/standard_package.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

std::optional<PackageScope> standardPackageScope(const Database& index) {
  PackageScope scope = packageScope(index, PackageLoc{"std", "standard"}, UnitKey{"std", "standard"});
  // Where the index has only a body, packageScope still returns a scope, so the declaration
  // decides.
  if (scope.declaration == nullptr) return std::nullopt;
  return scope;
}

bool namesStandardPackage(const syntax::DesignUnit& unit) {
  const auto* package = std::get_if<syntax::PackageTop>(&unit);
  return package && parser::nameKey(package->package.packageName.value) == "standard";
}

}  // namespace corvane::services

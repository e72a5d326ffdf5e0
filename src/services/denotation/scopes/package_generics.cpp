/*
 * Resolves a formal in a package instantiation's generic map: the library and package the
 * instantiation names lead to the generic package's declaration, whose generics are turned into
 * symbols and searched for the word's key.
 */
#include "services/denotation/scopes/package_generics.h"

#include "parser/lexical/name_key.h"
#include "services/editor/interface_symbols.h"

namespace corvane::services {

std::optional<PackageGeneric> instantiatedPackageGenericAt(const Database& index, const ResolvedRequest& resolved,
                                                           const syntax::PackageInstantiation& instance,
                                                           const std::string& word) {
  const std::string key = parser::nameKey(word);
  std::string library =
      instantiatedLibraryKey(instance.instantiatedLibrary, resolved.libraryKey ? &*resolved.libraryKey : nullptr);
  auto declared = packageDeclaration(index, &library, *resolved.parse, parser::nameKey(instance.instantiatedPackage));
  if (!declared) return std::nullopt;
  // Shown with the library as written, as a use clause's package is.
  const std::string shown = instance.instantiatedLibrary.empty() ? library : std::string(instance.instantiatedLibrary);
  // The symbol list is made for this call alone, so the match is moved out rather than copied.
  // Should two generics share a key, the first in the list is returned.
  for (auto& [generic, symbol] : genericSymbols(declared->file, declared->text, declared->package->packageGenerics))
    if (generic == key)
      return PackageGeneric{std::move(symbol), PackageLoc{shown, std::string(declared->package->packageName.value)}};
  return std::nullopt;
}

}  // namespace corvane::services

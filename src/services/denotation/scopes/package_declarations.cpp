/*
 * Finds where a package's declarations stand, working on folded name keys. An instantiation is
 * resolved to its generic package's key and then to a scope over the index. A package looked up by
 * key is sought in the editor's parse before the index, and a further lookup picks the parse of
 * one given file.
 */
#include "services/denotation/scopes/package_declarations.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

std::string instantiatedLibraryKey(std::string_view written, const std::string* own) {
  std::string library = parser::nameKey(written);
  // With `own` at "lib", both "work" and an empty name give "lib"; with `own` null they stay as
  // written.
  if ((library.empty() || library == "work") && own) library = *own;
  return library;
}

std::optional<PackageScope> instancePackageScope(const Database& index, const VisibleEntry& entry,
                                                 const std::optional<std::string>& ownLibrary) {
  const auto* instance = std::get_if<PackageInstanceS>(&entry.symbol->symbolKind);
  if (!instance) return std::nullopt;
  const std::string* own = !entry.package.library.empty() ? &entry.package.library : ownLibrary ? &*ownLibrary : nullptr;
  const syntax::PackageInstantiation& declared = *instance->instance;
  // For `package d is new work.dict` in library "lib", the key is lib and dict, while the location
  // below pairs lib with d.
  UnitKey key{instantiatedLibraryKey(declared.instantiatedLibrary, own), parser::nameKey(declared.instantiatedPackage)};
  if (index.packageTable.rowsWithKey(key).empty() && index.packageInstanceTable.rowsWithKey(key).empty())
    return std::nullopt;
  // Built before the next line moves `key` away.
  PackageLoc location{key.library, std::string(declared.instanceName)};
  PackageScope scope = packageScope(index, std::move(location), std::move(key));
  // Shown by the instance's own name, as a library's instance is.
  scope.location.package = std::string(declared.instanceName);
  return scope;
}

// The result holds views and a pointer into the parse or the index entry, so it must not outlive
// them. `key` must already be folded, as it is compared directly.
std::optional<PackageDeclaration> packageDeclaration(const Database& index, const std::string* libraryKey,
                                                     const parser::ParseResult& parse, const std::string& key) {
  for (const auto& item : parse.designFile) {
    const auto* top = std::get_if<syntax::PackageTop>(&item.value.designUnit.value);
    if (top && parser::nameKey(top->package.packageName.value) == key)
      return PackageDeclaration{parse.fileName, *parse.text, &top->package, item.value.contextClause.value};
  }
  if (!libraryKey) return std::nullopt;
  auto rows = index.packageTable.rowsWithKey(UnitKey{*libraryKey, key});
  if (rows.empty()) return std::nullopt;
  const PackageEntry& entry = rows.front()->rowValue;
  return PackageDeclaration{entry.parsed->fileName, *entry.parsed->text, entry.importer.packageUnit.value,
                            entry.contextClause};
}

const parser::ParseResult* declarationSourceParse(const Database& index, const parser::ParseResult& editorParse,
                                                  const UnitKey& package, std::string_view file) {
  if (package.unit.empty()) return &editorParse;
  // Of a package that several files declare, the copy of `file`.
  for (const auto* row : index.packageTable.rowsWithKey(package))
    if (row->rowValue.parsed->fileName == file) return row->rowValue.parsed.get();
  // Reached only when no package row matches the file, so a file with both package and body is
  // found above.
  for (const auto* row : index.packageBodyTable.rowsWithKey(package))
    if (row->rowValue.parsed->fileName == file) return row->rowValue.parsed.get();
  return nullptr;
}

}  // namespace corvane::services

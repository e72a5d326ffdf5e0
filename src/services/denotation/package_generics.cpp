/*
 * Finds the generic that a formal in a package instantiation's generic map names, for a cursor
 * standing on that formal. The cursor's position picks the instantiation and then one association
 * in its map; the instantiated package is looked for in the editor's text first and in the index
 * second, and its generics are searched for the formal. Names are compared by their name keys, and
 * a step that finds nothing ends in an empty result.
 */
#include "services/denotation/package_generics.h"

#include "parser/lexical/name_key.h"
#include "services/editor/interface_symbols.h"
#include "services/denotation/text_lines.h"

namespace corvane::services {
namespace {

// A position equal to the cursor's counts as before it, which decides how both ends of a span
// behave.
bool before(const syntax::SourcePos& a, uint32_t line, int64_t column) {
  return a.line < line || (a.line == line && a.col <= column);
}

// Whether the cursor (line from 1, the parser's column) stands in the span of `item`.
template <class T>
bool spans(const syntax::Spanned<T>& item, uint32_t line, int64_t column) {
  // The start is inclusive and the end exclusive: an item from column 5 to column 8 of one line
  // holds a cursor at 5, 6 or 7 but not at 8.
  return before(item.start, line, column) && !before(item.end, line, column);
}

}  // namespace

// The file, text and package of the result are views and a pointer into `parse` or the index's
// entry, so the result must not outlive them.
std::optional<PackageDeclaration> packageDeclaration(const Database& index, const std::string* libraryKey,
                                                     const parser::ParseResult& parse, const std::string& key) {
  for (const auto& item : parse.designFile) {
    const auto* top = std::get_if<syntax::PackageTop>(&item.value.designUnit.value);
    if (top && parser::nameKey(top->package.packageName.value) == key)
      return PackageDeclaration{parse.fileName, *parse.text, &top->package, item.value.contextClause.value};
  }
  // The index is keyed by library and unit together, so without a library key only the editor's
  // text can answer.
  if (!libraryKey) return std::nullopt;
  auto rows = index.packageTable.rowsWithKey(UnitKey{*libraryKey, key});
  if (rows.empty()) return std::nullopt;
  const PackageEntry& entry = rows.front()->rowValue;
  return PackageDeclaration{entry.parsed->fileName, *entry.parsed->text, entry.importer.packageUnit.value,
                            entry.contextClause};
}

std::optional<PackageGeneric> instantiatedPackageGenericAt(const Database& index, const ResolvedRequest& resolved,
                                                           const RequestLocation& request, int64_t column,
                                                           const std::string& word) {
  // The request counts lines from 0 and the parser from 1; the column comes in already as the
  // parser counts it.
  const auto line = static_cast<uint32_t>(request.line + 1);
  const std::string key = parser::nameKey(word);
  for (const auto& item : resolved.parse->designFile) {
    const auto& unit = item.value.designUnit;
    const auto* top = std::get_if<syntax::PackageInstantiationTop>(&unit.value);
    if (!top || !spans(unit, line, column) || !top->packageInstantiation.genericMap) continue;
    const syntax::PackageInstantiation& instance = top->packageInstantiation;
    for (const syntax::NamedAssociation& association : instance.genericMap->namedAssociations) {
      if (!spans(association.formal, line, column) || parser::nameKey(association.formal.value.objectName) != key)
        continue;
      // The package of the library written, `work` and none standing for the file's own.
      std::string library = parser::nameKey(instance.instantiatedLibrary);
      // In a file of library `lib`, both `work.dict` and a bare `dict` are looked up in `lib`;
      // with no library key known, the name stays as written.
      if ((library.empty() || library == "work") && resolved.libraryKey) library = *resolved.libraryKey;
      auto declared =
          packageDeclaration(index, &library, *resolved.parse, parser::nameKey(instance.instantiatedPackage));
      if (!declared) return std::nullopt;
      // Shown with the library as written, as a use clause's package is.
      const std::string shown = instance.instantiatedLibrary.empty() ? library : std::string(instance.instantiatedLibrary);
      for (auto& [generic, symbol] : genericSymbols(declared->file, declared->text, declared->package->packageGenerics))
        if (generic == key)
          return PackageGeneric{std::move(symbol), PackageLoc{shown, std::string(declared->package->packageName.value)}};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace corvane::services

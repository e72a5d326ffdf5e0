#include "services/editor/interface_symbols.h"

#include <utility>

#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

// The package table of the first row under the key, or null.
template <class Table>
const PackageSymbolTable* firstPackageSymbols(const UnitKey& key, const Table& table) {
  const auto rows = table.rowsWithKey(key);
  return rows.empty() ? nullptr : &rows.front()->rowValue.importer.packageSymbols;
}

void appendAll(SymbolList& pairs, SymbolList more) {
  for (auto& pair : more) pairs.push_back(std::move(pair));
}

}  // namespace

SymbolList genericSymbols(std::string_view file, std::string_view text,
                          const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& generics) {
  SymbolList pairs;
  if (!generics) return pairs;
  NamePlacer names(text);
  for (const auto& item : *generics) {
    const DeclarationSite site{file, &names, item.start};
    if (const auto* generic = std::get_if<syntax::GenericGenericObject>(&item.value)) {
      const syntax::GenericObject& object = generic->object;
      appendNameSymbols(pairs, site, object.names, Constant{object.subtype, object.defaultValue});
    } else if (const auto* function = std::get_if<syntax::GenericFunction>(&item.value)) {
      appendAll(pairs, functionDeclSymbols(site, function->function));
    } else if (const auto* procedure = std::get_if<syntax::GenericProcedure>(&item.value)) {
      appendAll(pairs, procedureDeclSymbols(site, procedure->procedure));
    }
  }
  return pairs;
}

SymbolList portSymbols(std::string_view file, std::string_view text,
                       const syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& ports) {
  SymbolList pairs;
  if (!ports) return pairs;
  NamePlacer names(text);
  for (const auto& item : *ports) {
    const syntax::Port& port = item.value;
    appendNameSymbols(pairs, DeclarationSite{file, &names, item.start}, port.names,
                      PortS{port.mode, port.subtype, port.defaultValue});
  }
  return pairs;
}

UnitTable symbolTableFromList(const SymbolList& pairs) {
  UnitTable table;
  for (const auto& [key, symbol] : pairs) table.insert_or_assign(key, symbol);
  return table;
}

PackageSymbolTable lookupScopedNames(const Database& index, std::string_view library, std::string_view package) {
  const UnitKey key = toPackageKey(library, package);
  const PackageSymbolTable* declared = firstPackageSymbols(key, index.packageTable);
  const PackageSymbolTable* body = firstPackageSymbols(key, index.packageBodyTable);
  if (declared == nullptr) return body == nullptr ? PackageSymbolTable{} : *body;
  if (body == nullptr) return *declared;
  return nameTableUnion(*declared, *body);
}

std::set<std::pair<std::string, std::string>> textPairSetFromList(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
  return {pairs.begin(), pairs.end()};
}

}  // namespace corvane::services

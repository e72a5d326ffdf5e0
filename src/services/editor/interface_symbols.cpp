/*
 * Turns the generic and port clauses of a parsed interface into (name key, symbol) pairs. An
 * absent clause gives an empty list; otherwise one name placer is made for the text and lent by
 * address to the site of each item. The symbols are built from addresses inside the syntax tree,
 * so the parse has to stay alive while they are used.
 */
#include "services/editor/interface_symbols.h"

#include <utility>

#include "parser/lexical/name_key.h"
#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

// Takes the list by value so that its pairs can be moved out, in order, behind those already
// collected.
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
    if (const auto* generic = std::get_if<syntax::GenericConstant>(&item.value)) {
      const syntax::GenericObject& object = generic->object;
      // One item may declare several names, as in "a, b : integer"; each gets its own pair, but
      // they share this subtype and default value.
      appendNameSymbols(pairs, site, object.names,
                        Constant{&object.subtype, object.defaultValue, InterfaceOf{InterfaceRole::Generic, {}}});
    } else if (const auto* type = std::get_if<syntax::GenericType>(&item.value)) {
      pairs.emplace_back(parser::nameKey(type->name), declaredSymbol(site, type->name, GenericTypeS{}));
    } else if (const auto* function = std::get_if<syntax::GenericFunction>(&item.value)) {
      appendAll(pairs, functionDeclSymbols(site, function->function));
    } else if (const auto* procedure = std::get_if<syntax::GenericProcedure>(&item.value)) {
      appendAll(pairs, procedureDeclSymbols(site, procedure->procedure));
    } else if (const auto* package = std::get_if<syntax::GenericPackage>(&item.value)) {
      const std::string_view name = package->packageInstance.instanceName;
      pairs.emplace_back(parser::nameKey(name), declaredSymbol(site, name, PackageInstanceS{&package->packageInstance}));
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
    // The site is made anew for each item because its start differs, while the placer stays the
    // same for the whole clause.
    appendNameSymbols(pairs, DeclarationSite{file, &names, item.start}, port.names,
                      PortS{port.mode, &port.subtype, port.defaultValue});
  }
  return pairs;
}

}  // namespace corvane::services

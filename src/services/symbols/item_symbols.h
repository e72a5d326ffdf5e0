#pragma once

// The symbols that one declarative item declares, one walk for every kind of
// declarative part. It takes where the item starts (and what places its
// names); callers walk a region's items in order and append the lists. Subprogram bodies are not
// entered, component declarations, attribute specifications, configuration
// specifications and use clauses declare nothing here.

#include <string_view>

#include "services/symbols/symbol.h"

namespace corvane::services {

SymbolList itemSymbols(const DeclarationSite& site, const syntax::PackageDecl& item);
SymbolList itemSymbols(const DeclarationSite& site, const syntax::PackageBodyDecl& item);
SymbolList itemSymbols(const DeclarationSite& site, const syntax::ArchDecl& item);
SymbolList itemSymbols(const DeclarationSite& site, const syntax::EntityDecl& item);
SymbolList itemSymbols(const DeclarationSite& site, const syntax::ProcessDecl& item);

// Calls `take(key, symbol)` for the symbols of a whole region of the file `file`, whose text is
// `text`: `itemSymbols` over its items, in order.
template <class Items, class Take>
void forEachRegionSymbol(std::string_view file, std::string_view text, const Items& items, Take&& take) {
  NamePlacer names(text);
  for (const auto& item : items)
    for (auto& [key, symbol] : itemSymbols(DeclarationSite{file, &names, item.start}, item.value))
      take(std::move(key), std::move(symbol));
}

// The same symbols as one list.
template <class Items>
SymbolList regionSymbols(std::string_view file, std::string_view text, const Items& items) {
  SymbolList symbols;
  forEachRegionSymbol(file, text, items,
                      [&](std::string&& key, Symbol&& symbol) { symbols.emplace_back(std::move(key), std::move(symbol)); });
  return symbols;
}

}  // namespace corvane::services

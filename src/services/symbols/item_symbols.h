#pragma once

// The symbols that one declarative item declares, one walk for every kind of
// declarative part. It takes the start of the item's span; callers walk a
// region's items in order and append the lists. Subprogram bodies are not
// entered, component declarations, attribute specifications, configuration
// specifications and use clauses declare nothing here.

#include <iterator>
#include <string_view>

#include "services/symbols/symbol.h"

namespace corvane::services {

SymbolList itemSymbols(const FilePosition& position, const syntax::PackageDecl& item);
SymbolList itemSymbols(const FilePosition& position, const syntax::PackageBodyDecl& item);
SymbolList itemSymbols(const FilePosition& position, const syntax::ArchDecl& item);
SymbolList itemSymbols(const FilePosition& position, const syntax::ProcessDecl& item);

// The symbols of a whole region: `itemSymbols` over its items, in order.
template <class Items>
SymbolList regionSymbols(std::string_view file, const Items& items) {
  SymbolList symbols;
  for (const auto& item : items) {
    SymbolList more = itemSymbols(filePosition(file, item.start), item.value);
    std::move(more.begin(), more.end(), std::back_inserter(symbols));
  }
  return symbols;
}

}  // namespace corvane::services

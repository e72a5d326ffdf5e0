#pragma once

// The symbols that one declarative item declares, one walk per kind of
// declarative part. Each takes the start of the item's span; callers walk a
// region's items in order and append the lists. Subprogram bodies are not
// entered, component declarations, aliases, files, attributes, configuration
// specifications and use clauses declare nothing here.

#include "services/symbols/symbol.h"

namespace corvane::services {

SymbolList packageItemSymbols(const FilePosition& position, const syntax::PackageDecl& item);
SymbolList packageBodyItemSymbols(const FilePosition& position, const syntax::PackageBodyDecl& item);
SymbolList architectureItemSymbols(const FilePosition& position, const syntax::ArchDecl& item);
SymbolList processItemSymbols(const FilePosition& position, const syntax::ProcessDecl& item);

}  // namespace corvane::services

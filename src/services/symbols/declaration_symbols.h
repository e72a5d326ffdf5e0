#pragma once

// The symbols of one constant, signal or type declaration, each name as
// written; a type is followed by the identifier literals of an enumeration.

#include "services/symbols/symbol.h"

namespace corvane::services {

// Appends one pair per name, the name kept as written, all sharing one position and kind.
void appendNameSymbols(SymbolList& out, const FilePosition& position, syntax::List<std::string_view> names,
                       const SymbolKind& kind);

SymbolList constantDeclSymbols(const FilePosition& position, syntax::List<std::string_view> names,
                               const syntax::Type& subtype, const syntax::Expression* defaultValue);

SymbolList signalDeclSymbols(const FilePosition& position, syntax::List<std::string_view> names,
                             const syntax::ResolvedType& subtype, const syntax::Expression* defaultValue);

// Empty for an incomplete type declaration (no definition).
SymbolList typeDeclSymbols(const FilePosition& position, std::string_view name,
                           const syntax::TypeDefinition* definition);

}  // namespace corvane::services

#pragma once

// The symbols of one constant, signal, subprogram or type declaration, each
// name as written; a type is followed by the identifier literals of an enumeration or the units of
// a physical type.

#include "services/symbols/symbol.h"

namespace corvane::services {

// Whether a symbol is made of `name` at `site`: of every name unless the site asks for one key.
bool declaresName(const DeclarationSite& site, std::string_view name);

// The symbol of `name`, a view into the site's text, declared by the item at `site`.
Symbol declaredSymbol(const DeclarationSite& site, std::string_view name, SymbolKind kind);

// Appends one pair per name, the name kept as written, all sharing one position and kind.
void appendNameSymbols(SymbolList& out, const DeclarationSite& site, syntax::List<std::string_view> names,
                       const SymbolKind& kind);

// The symbols point at `subtype`, which is the tree's own.
SymbolList constantDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                               const syntax::Type& subtype, const syntax::Expression* defaultValue);

SymbolList signalDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                             const syntax::ResolvedType& subtype, const syntax::Expression* defaultValue);

// One pair for the subprogram, under its designator.
SymbolList functionDeclSymbols(const DeclarationSite& site, const syntax::FunctionDecl& function);
SymbolList procedureDeclSymbols(const DeclarationSite& site, const syntax::ProcedureDecl& procedure);

// Empty for an incomplete type declaration (no definition).
SymbolList typeDeclSymbols(const DeclarationSite& site, std::string_view name,
                           const syntax::TypeDefinition* definition);

}  // namespace corvane::services

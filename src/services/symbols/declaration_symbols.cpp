#include "services/symbols/declaration_symbols.h"

#include "parser/lexical/name_key.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {

Symbol declaredSymbol(const DeclarationSite& site, std::string_view name, SymbolKind kind) {
  const NamePlace place = site.names ? site.names->placeOf(site.start, name) : NamePlace{};
  return Symbol{name, site.position(), std::move(kind), place};
}

void appendNameSymbols(SymbolList& out, const DeclarationSite& site, syntax::List<std::string_view> names,
                       const SymbolKind& kind) {
  for (std::string_view name : names) out.emplace_back(parser::nameKey(name), declaredSymbol(site, name, kind));
}

SymbolList constantDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                               const syntax::Type& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  symbols.reserve(names.size());
  appendNameSymbols(symbols, site, names, Constant{&subtype, defaultValue});
  return symbols;
}

SymbolList signalDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                             const syntax::ResolvedType& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  symbols.reserve(names.size());
  appendNameSymbols(symbols, site, names, Signal{SignalSubtype(subtype), defaultValue});
  return symbols;
}

SymbolList functionDeclSymbols(const DeclarationSite& site, const syntax::FunctionDecl& function) {
  SymbolList symbols;
  const std::string_view name = functionDesignator(function.name);
  symbols.emplace_back(parser::nameKey(name),
                       declaredSymbol(site, name, Function{function.parameters, &function.returnType}));
  return symbols;
}

SymbolList procedureDeclSymbols(const DeclarationSite& site, const syntax::ProcedureDecl& procedure) {
  SymbolList symbols;
  symbols.emplace_back(parser::nameKey(procedure.name),
                       declaredSymbol(site, procedure.name, Procedure{procedure.parameters}));
  return symbols;
}

SymbolList typeDeclSymbols(const DeclarationSite& site, std::string_view name,
                           const syntax::TypeDefinition* definition) {
  SymbolList symbols;
  if (definition == nullptr) return symbols;
  symbols.emplace_back(parser::nameKey(name), declaredSymbol(site, name, TypeS{definition}));
  if (const auto* enumeration = std::get_if<syntax::Enum>(definition)) {
    const SymbolKind literalKind = EnumConstant{name};
    for (const syntax::EnumerationLiteral& literal : enumeration->literals) {
      const auto* identifier = std::get_if<std::string_view>(&literal);
      if (identifier == nullptr) continue;  // character literals are no symbols
      symbols.emplace_back(parser::nameKey(*identifier), declaredSymbol(site, *identifier, literalKind));
    }
  }
  const auto* range = std::get_if<syntax::RangePrimType>(definition);
  if (range != nullptr && range->rangeDefinition.units != nullptr) {
    const syntax::UnitsDecl& units = *range->rangeDefinition.units;
    auto unit = [&](std::string_view unitName) {
      symbols.emplace_back(parser::nameKey(unitName), declaredSymbol(site, unitName, PhysicalUnit{name}));
    };
    unit(units.primaryUnit);
    for (const syntax::UnitDecl& secondary : units.secondaryUnits) unit(secondary.secondaryUnit);
  }
  return symbols;
}

}  // namespace corvane::services

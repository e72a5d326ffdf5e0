#include "services/symbols/declaration_symbols.h"

#include "parser/lexical/name_key.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {

void appendNameSymbols(SymbolList& out, const FilePosition& position, syntax::List<std::string_view> names,
                       const SymbolKind& kind) {
  for (std::string_view name : names) out.emplace_back(parser::nameKey(name), Symbol{std::string(name), position, kind});
}

SymbolList constantDeclSymbols(const FilePosition& position, syntax::List<std::string_view> names,
                               const syntax::Type& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  symbols.reserve(names.size());
  appendNameSymbols(symbols, position, names, Constant{subtype, defaultValue});
  return symbols;
}

SymbolList signalDeclSymbols(const FilePosition& position, syntax::List<std::string_view> names,
                             const syntax::ResolvedType& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  symbols.reserve(names.size());
  appendNameSymbols(symbols, position, names, Signal{subtype, defaultValue});
  return symbols;
}

SymbolList functionDeclSymbols(const FilePosition& position, const syntax::FunctionDecl& function) {
  SymbolList symbols;
  const std::string_view name = functionDesignator(function.name);
  symbols.emplace_back(parser::nameKey(name),
                       Symbol{std::string(name), position, Function{function.parameters, function.returnType}});
  return symbols;
}

SymbolList procedureDeclSymbols(const FilePosition& position, const syntax::ProcedureDecl& procedure) {
  SymbolList symbols;
  symbols.emplace_back(parser::nameKey(procedure.name),
                       Symbol{std::string(procedure.name), position, Procedure{procedure.parameters}});
  return symbols;
}

SymbolList typeDeclSymbols(const FilePosition& position, std::string_view name,
                           const syntax::TypeDefinition* definition) {
  SymbolList symbols;
  if (definition == nullptr) return symbols;
  symbols.emplace_back(parser::nameKey(name), Symbol{std::string(name), position, TypeS{definition}});
  if (const auto* enumeration = std::get_if<syntax::Enum>(definition)) {
    const SymbolKind literalKind = EnumConstant{name};
    for (const syntax::EnumerationLiteral& literal : enumeration->literals) {
      const auto* identifier = std::get_if<std::string_view>(&literal);
      if (identifier == nullptr) continue;  // character literals are no symbols
      symbols.emplace_back(parser::nameKey(*identifier), Symbol{std::string(*identifier), position, literalKind});
    }
  }
  const auto* range = std::get_if<syntax::RangePrimType>(definition);
  if (range != nullptr && range->rangeDefinition.units != nullptr) {
    const syntax::UnitsDecl& units = *range->rangeDefinition.units;
    auto unit = [&](std::string_view unitName) {
      symbols.emplace_back(parser::nameKey(unitName), Symbol{std::string(unitName), position, PhysicalUnit{name, unitName}});
    };
    unit(units.primaryUnit);
    for (const syntax::UnitDecl& secondary : units.secondaryUnits) unit(secondary.secondaryUnit);
  }
  return symbols;
}

}  // namespace corvane::services

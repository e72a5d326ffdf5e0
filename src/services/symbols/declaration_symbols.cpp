/*
 * Turns one declaration into pairs of a name key and a symbol. Each builder passes its names
 * through `declaresName`, so a site that asks for one key gets the matching names and nothing
 * else, and `declaredSymbol` then joins the item's position, the name's own place and the kind.
 * The names go to the site's placer in the order they are declared, which lets it count on through
 * the text instead of starting again.
 */
#include "services/symbols/declaration_symbols.h"

#include "parser/lexical/name_key.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {

bool declaresName(const DeclarationSite& site, std::string_view name) {
  if (site.only.empty()) return true;
  // Most names are ASCII, whose key is as long as they are and lower-cased byte by byte: no key is
  // made for them.
  bool ascii = true;
  // The cast matters where `char` is signed: a byte such as 0xC3 would be negative there, compare
  // below 0x80 and pass for ASCII.
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return parser::nameKey(name) == site.only;
  if (name.size() != site.only.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // Upper case is folded on the side of `name` alone, so `only` must already be a key. With
    // `only` as `clk`, `CLK` matches; with `only` as `CLK`, no ASCII name would.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != site.only[i]) return false;
  }
  return true;
}

Symbol declaredSymbol(const DeclarationSite& site, std::string_view name, SymbolKind kind) {
  const NamePlace place = site.names ? site.names->placeOf(site.start, name) : NamePlace{};
  return Symbol{name, site.position(), std::move(kind), place};
}

void appendNameSymbols(SymbolList& out, const DeclarationSite& site, syntax::List<std::string_view> names,
                       const SymbolKind& kind) {
  // The names share the item's position and differ in their place: in `signal a, b` both symbols
  // point at the start of the item. A name written twice gives two pairs.
  for (std::string_view name : names)
    if (declaresName(site, name)) out.emplace_back(parser::nameKey(name), declaredSymbol(site, name, kind));
}

SymbolList constantDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                               const syntax::Type& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  // When one key is asked for, few names or none will match, so no room is taken for all of them.
  if (site.only.empty()) symbols.reserve(names.size());
  appendNameSymbols(symbols, site, names, Constant{&subtype, defaultValue});
  return symbols;
}

SymbolList signalDeclSymbols(const DeclarationSite& site, syntax::List<std::string_view> names,
                             const syntax::ResolvedType& subtype, const syntax::Expression* defaultValue) {
  SymbolList symbols;
  if (site.only.empty()) symbols.reserve(names.size());
  appendNameSymbols(symbols, site, names, Signal{SignalSubtype(subtype), defaultValue});
  return symbols;
}

SymbolList functionDeclSymbols(const DeclarationSite& site, const syntax::FunctionDecl& function) {
  SymbolList symbols;
  // An operator is matched and keyed without its quotes: `function "AND"` is found under `and`.
  const std::string_view name = functionDesignator(function.name);
  if (!declaresName(site, name)) return symbols;
  symbols.emplace_back(parser::nameKey(name),
                       declaredSymbol(site, name, Function{function.parameters, &function.returnType}));
  return symbols;
}

SymbolList procedureDeclSymbols(const DeclarationSite& site, const syntax::ProcedureDecl& procedure) {
  SymbolList symbols;
  if (!declaresName(site, procedure.name)) return symbols;
  symbols.emplace_back(parser::nameKey(procedure.name),
                       declaredSymbol(site, procedure.name, Procedure{procedure.parameters}));
  return symbols;
}

SymbolList typeDeclSymbols(const DeclarationSite& site, std::string_view name,
                           const syntax::TypeDefinition* definition) {
  SymbolList symbols;
  if (definition == nullptr) return symbols;
  if (declaresName(site, name))
    symbols.emplace_back(parser::nameKey(name), declaredSymbol(site, name, TypeS{definition}));
  // The literals are tested whether or not the type's own name matched: asking for `idle` in `type
  // state is (IDLE, BUSY)` gives the literal without the type.
  if (const auto* enumeration = std::get_if<syntax::Enum>(definition)) {
    const SymbolKind literalKind = EnumConstant{name};
    for (const syntax::EnumerationLiteral& literal : enumeration->literals) {
      const auto* identifier = std::get_if<std::string_view>(&literal);
      // Character literals are no symbols.
      if (identifier == nullptr || !declaresName(site, *identifier)) continue;
      symbols.emplace_back(parser::nameKey(*identifier), declaredSymbol(site, *identifier, literalKind));
    }
  }
  const auto* range = std::get_if<syntax::RangePrimType>(definition);
  // A range without units, as of an integer type, adds nothing after the type's name.
  if (range != nullptr && range->rangeDefinition.units != nullptr) {
    const syntax::UnitsDecl& units = *range->rangeDefinition.units;
    auto unit = [&](std::string_view unitName) {
      if (declaresName(site, unitName))
        symbols.emplace_back(parser::nameKey(unitName), declaredSymbol(site, unitName, PhysicalUnit{name}));
    };
    // The primary unit comes first, then the secondary ones as written: units `um` and `mm = 1000
    // um` of a type `distance` give `distance`, `um`, `mm`.
    unit(units.primaryUnit);
    for (const syntax::UnitDecl& secondary : units.secondaryUnits) unit(secondary.secondaryUnit);
  }
  return symbols;
}

}  // namespace corvane::services

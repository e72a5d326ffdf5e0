/*
 * Finds which declaration an item of a declarative part holds and makes its symbols. Each
 * `itemSymbols` overload hands its item to `symbolsOf`, which visits the item's variant and lets
 * overload resolution on `declarationSymbols` choose the builder. Variables are taken out before
 * that step, because whether they are shared depends on the kind of part as well as on the
 * declaration. Declarations of several names, subprograms and types go on to the builders that
 * take a declaration's parts; those of one name are made here by `single`.
 */
#include "services/symbols/item_symbols.h"

#include <type_traits>
#include <variant>

#include "parser/lexical/name_key.h"
#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Gives one pair, or an empty list when the site asks for another key.
SymbolList single(std::string_view name, const DeclarationSite& site, SymbolKind kind) {
  SymbolList symbols;
  if (declaresName(site, name))
    symbols.emplace_back(parser::nameKey(name), declaredSymbol(site, name, std::move(kind)));
  return symbols;
}

SymbolList subtypeSymbols(const DeclarationSite& site, const SubTypeDecl& subtype) {
  // The symbol keeps the address of the indication inside `subtype`, so a caller must pass the
  // tree's own node and not a copy; the same holds for the other kinds built here from an address.
  return single(subtype.subtypeName, site, SubTypeS{&subtype.subtypeIndication});
}

SymbolList variableSymbols(const DeclarationSite& site, const VariableDecl& variable, bool shared) {
  SymbolList symbols;
  if (site.only.empty()) symbols.reserve(variable.variableNames.size());
  // The empty braces leave the interface role at `None`: these are declared objects, not generics
  // or parameters.
  appendNameSymbols(symbols, site, variable.variableNames,
                    Variable{&variable.variableType, variable.variableDefault, {}, shared});
  return symbols;
}

SymbolList constantSymbols(const DeclarationSite& site, const ConstantDecl& constant) {
  return constantDeclSymbols(site, constant.constantNames, constant.constantType, constant.constantValue);
}

SymbolList signalSymbols(const DeclarationSite& site, const SignalDecl& signal) {
  return signalDeclSymbols(site, signal.signalNames, signal.signalType, signal.signalDefault);
}

SymbolList typeSymbols(const DeclarationSite& site, const TypeDecl& type) {
  // A protected type's body declares no name: the type was declared before it.
  if (type.protectedPart == ProtectedPart::Declaration) return single(type.typeName, site, ProtectedTypeS{&type});
  // An incomplete declaration such as `type node;` has a null definition and gives an empty list
  // here; the name comes from the full declaration.
  return typeDeclSymbols(site, type.typeName, type.typeDefinition);
}

// The overloads from here on must stand above `symbolsOf`: argument-dependent lookup does not
// reach into this unnamed namespace, so one declared below it would be passed over and the
// catch-all template taken without an error.
SymbolList declarationSymbols(const DeclarationSite& site, const FunctionDecl& function) {
  return functionDeclSymbols(site, function);
}
SymbolList declarationSymbols(const DeclarationSite& site, const ProcedureDecl& procedure) {
  return procedureDeclSymbols(site, procedure);
}
// A definition gives the same kind of symbol as a bare declaration, from its specification. A part
// that holds both for one function therefore yields two pairs with the same key.
SymbolList declarationSymbols(const DeclarationSite& site, const FunctionDef& function) {
  return functionDeclSymbols(site, function.specification);
}
SymbolList declarationSymbols(const DeclarationSite& site, const ProcedureDef& procedure) {
  return procedureDeclSymbols(site, procedure.specification);
}
SymbolList declarationSymbols(const DeclarationSite& site, const SubTypeDecl& subtype) {
  return subtypeSymbols(site, subtype);
}
SymbolList declarationSymbols(const DeclarationSite& site, const ConstantDecl& constant) {
  return constantSymbols(site, constant);
}
SymbolList declarationSymbols(const DeclarationSite& site, const SignalDecl& signal) {
  return signalSymbols(site, signal);
}
SymbolList declarationSymbols(const DeclarationSite& site, const TypeDecl& type) {
  return typeSymbols(site, type);
}
SymbolList declarationSymbols(const DeclarationSite& site, const AliasDecl& alias) {
  return single(alias.aliasName, site, AliasS{&alias});
}
SymbolList declarationSymbols(const DeclarationSite& site, const FileDecl& file) {
  return single(file.fileName, site, FileS{&file.fileSubtype});
}
SymbolList declarationSymbols(const DeclarationSite& site, const AttributeDecl& attribute) {
  return single(attribute.attributeDeclName, site, AttributeS{&attribute.attributeType});
}
// One pair under the instance's name; what the generic package declares is not listed, and is
// reached through the instantiation the symbol points at.
SymbolList declarationSymbols(const DeclarationSite& site, const PackageInstantiation& instance) {
  return single(instance.instanceName, site, PackageInstanceS{&instance});
}
// Components, attribute specifications, configuration specifications and use clauses.
template <class Declaration>
SymbolList declarationSymbols(const DeclarationSite&, const Declaration&) {
  // An exact overload wins over this template, so a declaration type that has none compiles and
  // yields no symbols. A new kind that declares a name needs its own overload above.
  return {};
}

// A variable outside a process, a subprogram or a protected type is a shared one: the tree keeps
// no word for it.
template <class Item>
SymbolList symbolsOf(const DeclarationSite& site, const Item& item) {
  return std::visit(
      [&](const auto& declaration) {
        // Decided at compile time for each alternative. `VariableDecl` has no `declarationSymbols`
        // overload, so without this branch variables would fall to the catch-all and vanish.
        if constexpr (std::is_same_v<std::decay_t<decltype(declaration)>, VariableDecl>) {
          // `Item` is the static type of the part's item: a variable of a `ProcessDecl` is passed
          // false, one of an `ArchDecl` true.
          return variableSymbols(site, declaration, !std::is_same_v<Item, ProcessDecl>);
        } else {
          return declarationSymbols(site, declaration);
        }
      },
      static_cast<const typename Item::variant&>(item));
}

}  // namespace

// One plain overload for each kind of part keeps the template and its helpers private to this
// file; the region walks in the header reach them through these.
SymbolList itemSymbols(const DeclarationSite& site, const PackageDecl& item) { return symbolsOf(site, item); }
SymbolList itemSymbols(const DeclarationSite& site, const PackageBodyDecl& item) { return symbolsOf(site, item); }
SymbolList itemSymbols(const DeclarationSite& site, const ArchDecl& item) { return symbolsOf(site, item); }
SymbolList itemSymbols(const DeclarationSite& site, const EntityDecl& item) { return symbolsOf(site, item); }
SymbolList itemSymbols(const DeclarationSite& site, const ProcessDecl& item) { return symbolsOf(site, item); }

}  // namespace corvane::services

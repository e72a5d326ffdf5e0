#include "services/symbols/item_symbols.h"

#include <variant>

#include "parser/lexical/name_key.h"
#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

using namespace syntax;

SymbolList single(std::string_view name, const FilePosition& position, SymbolKind kind) {
  SymbolList symbols;
  symbols.emplace_back(parser::nameKey(name), Symbol{std::string(name), position, std::move(kind)});
  return symbols;
}

SymbolList subtypeSymbols(const FilePosition& position, const SubTypeDecl& subtype) {
  return single(subtype.subtypeName, position, SubTypeS{subtype.subtypeIndication});
}

SymbolList variableSymbols(const FilePosition& position, const VariableDecl& variable) {
  SymbolList symbols;
  symbols.reserve(variable.variableNames.size());
  appendNameSymbols(symbols, position, variable.variableNames, Variable{variable.variableType, variable.variableDefault});
  return symbols;
}

SymbolList constantSymbols(const FilePosition& position, const ConstantDecl& constant) {
  return constantDeclSymbols(position, constant.constantNames, constant.constantType, constant.constantValue);
}

SymbolList signalSymbols(const FilePosition& position, const SignalDecl& signal) {
  return signalDeclSymbols(position, signal.signalNames, signal.signalType, signal.signalDefault);
}

SymbolList typeSymbols(const FilePosition& position, const TypeDecl& type) {
  // A protected type's body declares no name: the type was declared before it.
  if (type.protectedPart == ProtectedPart::Declaration) return single(type.typeName, position, ProtectedTypeS{&type});
  return typeDeclSymbols(position, type.typeName, type.typeDefinition);
}

SymbolList declarationSymbols(const FilePosition& position, const FunctionDecl& function) {
  return functionDeclSymbols(position, function);
}
SymbolList declarationSymbols(const FilePosition& position, const ProcedureDecl& procedure) {
  return procedureDeclSymbols(position, procedure);
}
SymbolList declarationSymbols(const FilePosition& position, const FunctionDef& function) {
  return functionDeclSymbols(position, function.specification);
}
SymbolList declarationSymbols(const FilePosition& position, const ProcedureDef& procedure) {
  return procedureDeclSymbols(position, procedure.specification);
}
SymbolList declarationSymbols(const FilePosition& position, const SubTypeDecl& subtype) {
  return subtypeSymbols(position, subtype);
}
SymbolList declarationSymbols(const FilePosition& position, const VariableDecl& variable) {
  return variableSymbols(position, variable);
}
SymbolList declarationSymbols(const FilePosition& position, const ConstantDecl& constant) {
  return constantSymbols(position, constant);
}
SymbolList declarationSymbols(const FilePosition& position, const SignalDecl& signal) {
  return signalSymbols(position, signal);
}
SymbolList declarationSymbols(const FilePosition& position, const TypeDecl& type) {
  return typeSymbols(position, type);
}
SymbolList declarationSymbols(const FilePosition& position, const AliasDecl& alias) {
  return single(alias.aliasName, position, AliasS{&alias});
}
SymbolList declarationSymbols(const FilePosition& position, const FileDecl& file) {
  return single(file.fileName, position, FileS{file.fileSubtype});
}
SymbolList declarationSymbols(const FilePosition& position, const AttributeDecl& attribute) {
  return single(attribute.attributeDeclName, position, AttributeS{attribute.attributeType});
}
// Components, attribute specifications, configuration specifications and use clauses.
template <class Declaration>
SymbolList declarationSymbols(const FilePosition&, const Declaration&) {
  return {};
}

template <class Item>
SymbolList symbolsOf(const FilePosition& position, const Item& item) {
  return std::visit([&](const auto& declaration) { return declarationSymbols(position, declaration); },
                    static_cast<const typename Item::variant&>(item));
}

}  // namespace

SymbolList itemSymbols(const FilePosition& position, const PackageDecl& item) { return symbolsOf(position, item); }
SymbolList itemSymbols(const FilePosition& position, const PackageBodyDecl& item) { return symbolsOf(position, item); }
SymbolList itemSymbols(const FilePosition& position, const ArchDecl& item) { return symbolsOf(position, item); }
SymbolList itemSymbols(const FilePosition& position, const ProcessDecl& item) { return symbolsOf(position, item); }

}  // namespace corvane::services

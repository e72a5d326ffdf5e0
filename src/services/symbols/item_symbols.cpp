#include "services/symbols/item_symbols.h"

#include <type_traits>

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
  return typeDeclSymbols(position, type.typeName, type.typeDefinition);
}

}  // namespace

SymbolList packageItemSymbols(const FilePosition& position, const PackageDecl& item) {
  return std::visit(
      [&](const auto& alternative) -> SymbolList {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, PackageFunctionDecl>) return functionDeclSymbols(position, alternative.functionDecl);
        if constexpr (std::is_same_v<T, PackageProcedureDecl>) {
          return procedureDeclSymbols(position, alternative.procedureDecl);
        }
        if constexpr (std::is_same_v<T, PackageSubtypeDecl>) return subtypeSymbols(position, alternative.subTypeDecl);
        if constexpr (std::is_same_v<T, PackageConstantDecl>) return constantSymbols(position, alternative.constantDecl);
        if constexpr (std::is_same_v<T, PackageSignalDecl>) return signalSymbols(position, alternative.signalDecl);
        if constexpr (std::is_same_v<T, PackageTypeDecl>) return typeSymbols(position, alternative.typeDecl);
        if constexpr (std::is_same_v<T, PackageVariableDecl>) return variableSymbols(position, alternative.variableDecl);
        return {};
      },
      static_cast<const PackageDecl::variant&>(item));
}

SymbolList packageBodyItemSymbols(const FilePosition& position, const PackageBodyDecl& item) {
  return std::visit(
      [&](const auto& alternative) -> SymbolList {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, PackageBodyFunctionDecl>) {
          return functionDeclSymbols(position, alternative.functionDef.specification);
        }
        if constexpr (std::is_same_v<T, PackageBodyProcedureDef>) {
          return procedureDeclSymbols(position, alternative.procedureDef.specification);
        }
        if constexpr (std::is_same_v<T, PackageBodySubtypeDecl>) {
          return subtypeSymbols(position, alternative.subTypeDecl);
        }
        if constexpr (std::is_same_v<T, PackageBodyConstantDecl>) {
          return constantSymbols(position, alternative.constantDecl);
        }
        if constexpr (std::is_same_v<T, PackageBodySignalDecl>) return signalSymbols(position, alternative.signalDecl);
        if constexpr (std::is_same_v<T, PackageBodyTypeDecl>) return typeSymbols(position, alternative.typeDecl);
        if constexpr (std::is_same_v<T, PackageBodyVariableDecl>) {
          return variableSymbols(position, alternative.variableDecl);
        }
        return {};
      },
      static_cast<const PackageBodyDecl::variant&>(item));
}

SymbolList architectureItemSymbols(const FilePosition& position, const ArchDecl& item) {
  return std::visit(
      [&](const auto& alternative) -> SymbolList {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, ArchFunctionDecl>) {
          return functionDeclSymbols(position, alternative.functionDef.specification);
        }
        if constexpr (std::is_same_v<T, ArchProcedureDecl>) {
          return procedureDeclSymbols(position, alternative.procedureDef.specification);
        }
        if constexpr (std::is_same_v<T, ArchSubTypeDecl>) return subtypeSymbols(position, alternative.subTypeDecl);
        if constexpr (std::is_same_v<T, ArchVariableDecl>) return variableSymbols(position, alternative.variableDecl);
        if constexpr (std::is_same_v<T, ArchConstantDecl>) return constantSymbols(position, alternative.constantDecl);
        if constexpr (std::is_same_v<T, ArchSignalDecl>) return signalSymbols(position, alternative.signalDecl);
        if constexpr (std::is_same_v<T, ArchTypeDecl>) return typeSymbols(position, alternative.typeDecl);
        return {};
      },
      static_cast<const ArchDecl::variant&>(item));
}

SymbolList processItemSymbols(const FilePosition& position, const ProcessDecl& item) {
  return std::visit(
      [&](const auto& alternative) -> SymbolList {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, ProcessFunction>) {
          return functionDeclSymbols(position, alternative.functionDef.specification);
        }
        if constexpr (std::is_same_v<T, ProcessProcedure>) {
          return procedureDeclSymbols(position, alternative.procedureDef.specification);
        }
        if constexpr (std::is_same_v<T, ProcessSubtype>) return subtypeSymbols(position, alternative.subTypeDecl);
        if constexpr (std::is_same_v<T, ProcessVariable>) return variableSymbols(position, alternative.variableDecl);
        if constexpr (std::is_same_v<T, ProcessConstant>) return constantSymbols(position, alternative.constantDecl);
        if constexpr (std::is_same_v<T, ProcessType>) return typeSymbols(position, alternative.typeDecl);
        return {};
      },
      static_cast<const ProcessDecl::variant&>(item));
}

}  // namespace corvane::services

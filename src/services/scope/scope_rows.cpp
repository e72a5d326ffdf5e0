#include "services/scope/scope_rows.h"

#include "parser/lexical/name_key.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {

ScopeTableRow scopeRowAt(std::string_view file, int64_t line, std::string_view name) {
  return {std::string(file), parser::nameKey(name), ScopeRow{line}};
}

ScopeTableRow scopeRowOf(std::string_view file, const Located<syntax::Use>& use) {
  return scopeRowAt(file, use.infoStart.line, use.infoValue->usePackage.infoValue);
}

void appendConstantRows(std::vector<ScopeTableRow>& rows, std::string_view file,
                        const std::vector<Located<syntax::ConstantDecl>>& constants) {
  for (const auto& constant : constants) {
    for (std::string_view name : constant.infoValue->constantNames) rows.push_back(scopeRowAt(file, constant.infoStart.line, name));
  }
}

std::string functionNameKey(const syntax::FunctionName& name) {
  return parser::nameKey(functionDesignator(name));
}

ScopeTableRow componentInstantiationRow(std::string_view file, const Located<LabelledInstantiation>& instantiation) {
  const syntax::Instantiation& statement = instantiation.infoValue->statement;
  return scopeRowAt(file, instantiation.infoStart.line, statement.instComponent.infoValue.componentName);
}

ScopeTableRow entityInstantiationRow(std::string_view file, const Located<LabelledEntityInstantiation>& instantiation) {
  const syntax::EntityInstantiation& statement = instantiation.infoValue->statement;
  return scopeRowAt(file, instantiation.infoStart.line, statement.entityInstEntity.infoValue);
}

}  // namespace corvane::services

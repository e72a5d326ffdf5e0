#include "services/scope/scope_rows.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

ScopeTableRow scopeRowAt(std::string_view file, std::string_view text, const syntax::SourcePos& start,
                         std::string_view name) {
  return {std::string(file), parser::nameKey(name), ScopeRow{start.line, namePlaceOf(text, start, name)}};
}

ScopeTableRow scopeRowOf(std::string_view file, std::string_view text, const Located<syntax::Use>& use) {
  const auto& package = use.value->usePackage;
  ScopeTableRow row = scopeRowAt(file, text, package.start, package.value);
  row.rowValue.startLine = use.start.line;
  return row;
}

void appendConstantRows(std::vector<ScopeTableRow>& rows, std::string_view file, std::string_view text,
                        const std::vector<Located<syntax::ConstantDecl>>& constants) {
  for (const auto& constant : constants) {
    for (std::string_view name : constant.value->constantNames)
      rows.push_back(scopeRowAt(file, text, constant.start, name));
  }
}

ScopeTableRow componentInstantiationRow(std::string_view file, std::string_view text,
                                        const Located<LabelledInstantiation>& instantiation) {
  const syntax::Instantiation& statement = instantiation.value->statement;
  return scopeRowAt(file, text, instantiation.start, statement.instComponent.value.componentName);
}

ScopeTableRow entityInstantiationRow(std::string_view file, std::string_view text,
                                     const Located<LabelledEntityInstantiation>& instantiation) {
  const syntax::EntityInstantiation& statement = instantiation.value->statement;
  return scopeRowAt(file, text, instantiation.start, statement.entityInstEntity.value);
}

}  // namespace corvane::services

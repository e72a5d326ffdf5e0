/*
 * Turns parsed constructs into scope rows, all put together in scopeRowAt. The other functions
 * pick the name and start position to pass it, and the use-clause one then changes the line. Both
 * flags of a row keep their default, false.
 */
#include "services/scope/scope_rows.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

ScopeTableRow scopeRowAt(const RowFile& file, NamePlacer& names, const syntax::SourcePos& start,
                         std::string_view name) {
  return {file, parser::nameKey(name), ScopeRow{start.line, names.placeOf(start, name)}};
}

ScopeTableRow scopeRowOf(const RowFile& file, NamePlacer& names, const Located<syntax::Use>& use) {
  const auto& package = use.value->usePackage;
  ScopeTableRow row = scopeRowAt(file, names, package.start, package.value);
  row.rowValue.startLine = use.start.line;
  return row;
}

void appendConstantRows(std::vector<ScopeTableRow>& rows, const RowFile& file, NamePlacer& names,
                        const std::vector<Located<syntax::ConstantDecl>>& constants) {
  // Counts names, not declarations: declarations of three names and of one reserve four rows.
  std::size_t count = 0;
  for (const auto& constant : constants) count += constant.value->constantNames.size();
  reserveRows(rows, count);
  for (const auto& constant : constants) {
    for (std::string_view name : constant.value->constantNames)
      rows.push_back(scopeRowAt(file, names, constant.start, name));
  }
}

ScopeTableRow componentInstantiationRow(const RowFile& file, NamePlacer& names,
                                        const Located<LabelledInstantiation>& instantiation) {
  const syntax::Instantiation& statement = instantiation.value->statement;
  return scopeRowAt(file, names, instantiation.start, statement.instComponent.value.componentName);
}

ScopeTableRow entityInstantiationRow(const RowFile& file, NamePlacer& names,
                                     const Located<LabelledEntityInstantiation>& instantiation) {
  const syntax::EntityInstantiation& statement = instantiation.value->statement;
  // An entity name on a later line still gives the statement's start line.
  return scopeRowAt(file, names, instantiation.start, statement.entityInstEntity.value);
}

}  // namespace corvane::services

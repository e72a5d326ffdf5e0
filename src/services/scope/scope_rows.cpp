#include "services/scope/scope_rows.h"

#include "parser/kernel/state.h"
#include "parser/lexical/name_key.h"
#include "text/utf8.h"

namespace corvane::services {

NamePlace namePlaceOf(std::string_view text, const syntax::SourcePos& from, std::string_view name) {
  const char* begin = text.data();
  if (name.empty() || name.data() < begin + from.offset || name.data() + name.size() > begin + text.size()) return {};
  const auto offset = static_cast<uint32_t>(name.data() - begin);
  // The line is the parser's count from the construct's start; the name's line begins after the
  // last line end before it.
  parser::State at{from.offset, from.line, from.col};
  parser::advance(at, text, offset - from.offset);
  const std::size_t lineBreak = text.substr(0, offset).find_last_of("\r\n");
  const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
  return {at.line, text::utf16Length(text.substr(lineStart, offset - lineStart)), text::utf16Length(name)};
}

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

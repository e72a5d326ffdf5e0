#pragma once

// Scope rows: a name key with the file it stands in and the line where its
// declaration, statement or clause starts. Column and end are not kept.

#include <string>
#include <string_view>
#include <vector>

#include "services/index/source_spans.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

using ScopeTableRow = ScopeTable::TableRow;

ScopeTableRow scopeRowAt(std::string_view file, int64_t line, std::string_view name);

// The row of a use-clause item, keyed by its package name (library.PACKAGE.item).
ScopeTableRow scopeRowOf(std::string_view file, const Located<syntax::Use>& use);

// One row per declared name, all at the declaration's start line.
void appendConstantRows(std::vector<ScopeTableRow>& rows, std::string_view file,
                        const std::vector<Located<syntax::ConstantDecl>>& constants);

// The key of a function body: its identifier or its operator symbol, lower-cased alike.
std::string functionNameKey(const syntax::FunctionName& name);

// Keyed by the instantiated component's name, resp. the entity's name (the
// library and architecture play no part).
ScopeTableRow componentInstantiationRow(std::string_view file, const Located<LabelledInstantiation>& instantiation);
ScopeTableRow entityInstantiationRow(std::string_view file, const Located<LabelledEntityInstantiation>& instantiation);

}  // namespace corvane::services

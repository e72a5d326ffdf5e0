#pragma once

// Scope rows: a name key with the file it stands in, the line where its
// declaration, statement or clause starts, and where its name stands.

#include <string>
#include <string_view>
#include <vector>

#include "services/index/source_spans.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

using ScopeTableRow = ScopeTable::TableRow;

// The row of `name`, a view into the parsed text that `names` places, in the construct that starts at
// `start`.
ScopeTableRow scopeRowAt(const RowFile& file, NamePlacer& names, const syntax::SourcePos& start,
                         std::string_view name);

// The row of a use-clause item, keyed by its package name (library.PACKAGE.item).
ScopeTableRow scopeRowOf(const RowFile& file, NamePlacer& names, const Located<syntax::Use>& use);

// One row per declared name, all at the declaration's start line.
void appendConstantRows(std::vector<ScopeTableRow>& rows, const RowFile& file, NamePlacer& names,
                        const std::vector<Located<syntax::ConstantDecl>>& constants);

// Keyed by the instantiated component's name, resp. the entity's name (the
// library and architecture play no part).
ScopeTableRow componentInstantiationRow(const RowFile& file, NamePlacer& names,
                                        const Located<LabelledInstantiation>& instantiation);
ScopeTableRow entityInstantiationRow(const RowFile& file, NamePlacer& names,
                                     const Located<LabelledEntityInstantiation>& instantiation);

}  // namespace corvane::services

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

// Room for `count` rows more, and no more than that: the rows of a large file, gathered in one block
// and then moved into their table's, were held up to three times over while the block grew by
// doubling, and up to twice over beside the table's.
inline void reserveRows(std::vector<ScopeTableRow>& rows, std::size_t count) { rows.reserve(rows.size() + count); }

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

#pragma once

// Where the word under an editor's cursor is declared: first the declarations
// visible at the cursor, then every declaration of that name in the project's
// scope tables, each place once. A request that cannot be resolved still gets
// the second part.

#include <optional>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/denotation/scopes/query_context.h"
#include "services/index/design_index.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

std::vector<Loc> definitionsAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                               const RequestLocation& request);

// The one place an editor jumps to: the unit's own declaration of the name
// when it has one (it hides the packages'), else the first of definitionsAt.
std::optional<Loc> definitionAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                const RequestLocation& request);
// The same with the parse of the request's text given.
std::optional<Loc> definitionInParse(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request, const ParseResultPtr& parse);

// The places an editor offers to jump to: for an overloaded subprogram's name at a call, every
// visible candidate, those the call fits first; else the one of definitionAt.
std::vector<Loc> definitionChoicesAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request);

}  // namespace corvane::services

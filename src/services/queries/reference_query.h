#pragma once

// Where the word under an editor's cursor is referred to: every instantiation
// of a component or entity of that name and every use-clause item naming it,
// by the word alone. The places in the requested file are those of the
// editor's text, when it parses.

#include <vector>

#include "services/editor/editor_records.h"
#include "services/queries/query_context.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

std::vector<Loc> referencesAt(const QueryContext& ide, const ScopeTables& scopes, const RequestLocation& request);

}  // namespace corvane::services

#pragma once

// What a name written in a parsed text denotes, for the answers that gather the uses of one
// declaration: the place of the declaration it names (the same overload; a subprogram by its
// outermost declaration, whichever of its declaration, body or end name is written), as go to
// definition finds it from the name; none where no declaration answers.

#include <cstddef>
#include <optional>
#include <string>

#include "services/editor/editor_records.h"
#include "services/editor/request_text.h"
#include "services/index/design_index.h"
#include "services/denotation/scopes/query_context.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

// The name at the request's cursor, in `parse`, the parse of the request's text. `aliased`, when
// given, tells whether a non-object alias may name what it denotes (a type, a subprogram, a literal
// ..., or such an alias itself), whose uses then count among its references. `chosenByTypes`, when
// given, tells whether the declaration was chosen among several that the name's spelling names
// (overloads, and what a non-overloadable name's choice leaves: subprograms, enumeration literals,
// record elements and aliases), where types decide.
std::optional<Loc> occurrenceDenotation(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                        const RequestLocation& request, const ParseResultPtr& parse,
                                        bool* aliased = nullptr, bool* chosenByTypes = nullptr);

// The request at the word that begins at `begin` of `text`, of the file asked about as `file`.
RequestLocation occurrenceAt(const std::string& file, const RequestText& text, std::size_t begin);

}  // namespace corvane::services

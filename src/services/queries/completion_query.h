#pragma once

// The completion answer at an editor's cursor. For a plain word: the visible
// declarations whose names start with it (by name key, then in each name's
// order), then the reserved words, then one instantiation snippet per entity
// of the index (in the order the index numbered them). For a selected name
// ("rx.hdr.le"): the elements of the record type its path reaches. Prefixes
// compare exactly, case included. Nothing that cannot be resolved is an error:
// it gives no entries.

#include <vector>

#include "services/editor/editor_records.h"
#include "services/editor/ide_data.h"
#include "services/index/design_index.h"
#include "services/queries/request_resolution.h"
#include "services/queries/typed_prefix.h"

namespace corvane::services {

std::vector<Completion> completionsAt(const IDEData& ide, const Database& index, const RequestLocation& request);

// The entries of the pieces, each appended to `out`.
void appendSymbolCompletions(const TypedPrefix& typed, const VisibleSymbols& visible, std::vector<Completion>& out);
void appendKeywordCompletions(const TypedPrefix& typed, std::vector<Completion>& out);
void appendSnippetCompletions(const TypedPrefix& typed, const Database& index, std::vector<Completion>& out);

}  // namespace corvane::services

#pragma once

// The language services' answers as protocol records.

#include <nlohmann/json.hpp>

#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::app::lsp {

int toCompletionItemKind(services::CompletionKind kind);

// A CompletionItem: the insertion text as label and as plain insert text,
// the kind, the extra text as detail and the detailed text, when there is
// one, as documentation.
nlohmann::json completionToItem(const services::Completion& entry);

// One Location per definition place, in order: the file's "file://" URI (a
// relative name taken from the working directory, the project root) and the
// first character of the place's line. Throws IoError when the working
// directory cannot be read.
nlohmann::json locsToLocations(const std::vector<services::Loc>& locs);
nlohmann::json locToLocation(const services::Loc& loc);

}  // namespace corvane::app::lsp

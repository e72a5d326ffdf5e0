#pragma once

// The language services' answers as protocol records.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::app::lsp {

int toCompletionItemKind(services::CompletionKind kind);

// A CompletionItem: the insertion text as label and as plain insert text,
// the kind, the extra text as detail and the detailed text, when there is
// one, as documentation.
nlohmann::json completionToItem(const services::Completion& entry);

// The editor's document a request is about, by its file key and its URI as the editor sent it.
struct RequestedDocument {
  const std::string& file;
  const std::string& uri;
};

// One Location per place, in order, spanning the place's name, or the first character of its line
// where the name's place is not known: in the requested document by its URI (which need not name a
// file: an untitled document's does not), elsewhere by the file's "file://" URI (a relative name
// taken from the working directory, the project root). Throws IoError when the working directory
// cannot be read.
nlohmann::json locsToLocations(const std::vector<services::Loc>& locs, const RequestedDocument& requested);
nlohmann::json locToLocation(const services::Loc& loc, const RequestedDocument& requested);

}  // namespace corvane::app::lsp

#pragma once

// The first steps every request about a cursor position shares.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lsp/session.h"
#include "services/editor/request_text.h"

namespace corvane::app::lsp {

struct PositionRequest {
  std::shared_ptr<const EditorProject> project;  // null when the project is not loaded
  const std::string* text = nullptr;             // null when the document is not open
  // The project's tables with every open document's rows; null when the request is not ready.
  std::shared_ptr<const services::QueryTables> tables;
  // The document's text with its line index, shared with the document's tables.
  services::RequestText contents;
  std::string uri;
  std::string file;         // the document's path, relative to the project root
  std::int64_t line = 0;    // from 0
  std::int64_t character = 0;  // from 0, in UTF-16 code units, as the editor counts
  bool includeDeclaration = false;  // references: the declaration first

  bool ready() const { return project != nullptr && text != nullptr; }
};

// Reads the parameters (InvalidParams when they lack the document or the
// position); absent parameters or an unloaded project give a request that is
// not ready. With `ownRows`, the tables hold the rows of the document's text as
// it stands, a large one's waited for (references, whose places they are).
PositionRequest preparePositionRequest(const LspSession& session, const nlohmann::json* params, bool ownRows = false);

}  // namespace corvane::app::lsp

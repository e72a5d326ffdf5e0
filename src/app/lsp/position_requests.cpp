// Hover, completion, definition and references: requests about the place
// under the editor's cursor in an open document.

#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/position_request.h"
#include "app/lsp/protocol_records.h"
#include "app/lsp/text_positions.h"
#include "parser/lexical/name_key.h"
#include "services/rendering/cursor_words.h"

namespace corvane::app::lsp {

nlohmann::json hoverHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  if (!request.ready()) return nullptr;
  return nullptr;
}

nlohmann::json completionHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  if (!request.ready()) return nlohmann::json::array();
  return nlohmann::json::array();
}

nlohmann::json definitionHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  if (!request.ready()) return nlohmann::json::array();
  return nlohmann::json::array();
}

// Every place where the word at the cursor is instantiated or named in a use clause, by the word alone.
nlohmann::json referencesHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  if (!request.ready()) return nlohmann::json::array();
  auto line = TextLines(*request.text).line(request.line);
  if (!line) return nlohmann::json::array();
  std::string word = services::identifierAt(*line, codePointsBeforeUnit(*line, request.character));
  auto scopes = request.project->model->scopes.load();
  std::vector<services::Loc> locs;
  for (const auto* row : tableLookup(parser::nameKey(word), scopes->referenceTable))
    locs.push_back({row->rowFile, row->rowValue.startLine});
  return locsToLocations(locs);
}

}  // namespace corvane::app::lsp

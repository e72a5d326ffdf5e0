// Hover, completion, definition and references: requests about the place
// under the editor's cursor in an open document.

#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/position_request.h"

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

nlohmann::json referencesHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  if (!request.ready()) return nlohmann::json::array();
  return nlohmann::json::array();
}

}  // namespace corvane::app::lsp

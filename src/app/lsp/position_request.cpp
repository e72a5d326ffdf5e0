#include "app/lsp/position_request.h"

#include "app/lsp/document_uri.h"

namespace corvane::app::lsp {

PositionRequest preparePositionRequest(const LspSession& session, const nlohmann::json* params, bool ownRows) {
  PositionRequest request;
  if (!session.state.project || params == nullptr) return request;
  PositionParams read = positionParams(*params);
  request.uri = std::move(read.uri);
  request.line = read.position.line;
  request.character = read.position.character;
  request.includeDeclaration = read.includeDeclaration;
  request.project = session.state.project;
  request.text = session.state.document(request.uri);
  if (request.text == nullptr) return request;
  request.file = request.project->served->keys.keyOf(uriFilePath(request.uri));
  std::optional<services::RequestText> indexed;
  request.tables = session.state.tables(request.uri, &indexed, ownRows);
  // A document the editor has closed is in no tables: its text is indexed for this request alone.
  request.contents = indexed ? std::move(*indexed) : services::RequestText(*request.text);
  return request;
}

}  // namespace corvane::app::lsp

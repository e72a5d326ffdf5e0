// Hover, completion, definition and references: requests about the place
// under the editor's cursor in an open document.

#include <nlohmann/json.hpp>

#include "app/lsp/completion_items.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/position_request.h"
#include "app/lsp/protocol_records.h"
#include "app/lsp/text_positions.h"
#include "services/editor/large_document.h"
#include "services/index/held_parse.h"
#include "services/serving/project_requests.h"

namespace corvane::app::lsp {

namespace {

// The request as the queries take it: lines from 0 and columns in code points from 0.
services::RequestLocation requestLocation(const PositionRequest& request, std::string_view line) {
  return services::RequestLocation{request.file, request.contents, request.line,
                                   codePointsBeforeUnit(line, request.character)};
}

// The line under the cursor, when the request names an open document and a line within it.
std::optional<std::string_view> cursorLine(const PositionRequest& request) {
  if (!request.ready()) return std::nullopt;
  return request.contents.line(request.line);
}

// Whether the request's tables hold the units of the very text it is about. Those of a large
// document are still to join them a moment after it was opened or edited (its earlier text's have
// left), and a name that another of its units declares is then found nowhere.
bool tablesHoldItsText(const PositionRequest& request) {
  if (request.text->size() <= services::kLargeDocumentBytes) return true;
  const services::ParseResultPtr held = services::heldParseOf(*request.tables->index, request.file);
  const std::string& text = request.contents;
  return held && held->text && (held->text.get() == &text || *held->text == text);
}

// Asks `answer(request, line)` of the request, and where it finds nothing while the tables do not
// hold the document's text yet, asks it again once they do.
template <class Answer>
auto answeredOverItsText(LspSession& session, const nlohmann::json* params, Answer answer)
    -> decltype(answer(std::declval<const PositionRequest&>(), std::string_view())) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return {};
  auto answered = answer(request, *line);
  if (!answered.empty() || tablesHoldItsText(request)) return answered;
  request = preparePositionRequest(session, params, true);
  line = cursorLine(request);
  if (!line) return {};
  return answer(request, *line);
}

}  // namespace

nlohmann::json hoverHandler(LspSession& session, const nlohmann::json* params) {
  const std::string text = answeredOverItsText(session, params, [](const PositionRequest& request, std::string_view line) {
    return services::hoverFor(*request.project->served, *request.tables->index, requestLocation(request, line))
        .value_or(std::string());
  });
  if (text.empty()) return nullptr;
  return {{"contents", nlohmann::json::array({{{"language", "vhdl"}, {"value", text}}})}};
}

std::shared_ptr<const std::string> completionHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return std::make_shared<const std::string>("[]");
  CompletionItems& items = *request.project->completionItems;
  const services::QueryTables& tables = *request.tables;
  services::CompletionAnswer answer = services::completionFor(*request.project->served, *tables.index,
                                                               tables.snippetIndex, requestLocation(request, *line));
  return std::make_shared<const std::string>(items.resultText(answer));
}

// The place to jump to, at the declaration's name: the unit's own declaration of the name when it
// has one; every candidate of an overloaded subprogram's name at a call.
nlohmann::json definitionHandler(LspSession& session, const nlohmann::json* params) {
  std::string file;
  std::string uri;
  std::vector<services::Loc> places =
      answeredOverItsText(session, params, [&](const PositionRequest& request, std::string_view line) {
        file = request.file;
        uri = request.uri;
        const services::QueryTables& tables = *request.tables;
        return services::definitionChoicesFor(*request.project->served, *tables.scopes, *tables.index,
                                              requestLocation(request, line));
      });
  if (places.empty()) return nlohmann::json::array();
  // The candidates of an overloaded name come as a list, the one the call fits first.
  if (places.size() > 1) return locsToLocations(places, {file, uri});
  return locToLocation(places.front(), {file, uri});
}

// Every use of the declaration that the name at the cursor resolves to, each at its name; first
// the declaration, when asked for.
ResultParts referencesHandler(LspSession& session, const nlohmann::json* params) {
  // The places are the text's own: of a large text, never from the rows of the one before it.
  auto request = preparePositionRequest(session, params, true);
  auto line = cursorLine(request);
  if (!line) return {2, [](const std::function<void(std::string_view)>& put) { put("[]"); }};
  const services::QueryTables& tables = *request.tables;
  const services::RequestLocation location = requestLocation(request, *line);
  auto places = std::make_shared<const std::vector<services::Loc>>(
      services::referencesFor(*request.project->served, tables, location, request.includeDeclaration));
  // Sent piece by piece as written, not joined first: a common name's answer is tens of megabytes.
  // The places go with the pieces, once the answer is sent.
  auto pieces =
      std::make_shared<const std::vector<std::string>>(locsToLocationsPieces(*places, {request.file, request.uri}));
  std::size_t bytes = 0;
  for (const std::string& piece : *pieces) bytes += piece.size();
  return {bytes, [pieces, places](const std::function<void(std::string_view)>& put) {
            for (const std::string& piece : *pieces) put(piece);
          }};
}

}  // namespace corvane::app::lsp

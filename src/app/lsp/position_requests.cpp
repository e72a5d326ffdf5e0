// Hover, completion, definition and references: requests about the place
// under the editor's cursor in an open document.

#include "app/lsp/completion_items.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/position_request.h"
#include "app/lsp/protocol_records.h"
#include "app/lsp/text_positions.h"
#include "services/cursor/cursor_context.h"
#include "services/cursor/location_texts.h"
#include "services/queries/editor_queries.h"

namespace corvane::app::lsp {

namespace {

services::IDEData ideData(const LspProject& project) {
  return {[keys = project.keys](const std::string& path) { return keys.keyOf(path); }, project.libraryGlobs,
          project.parses};
}

// The request as the queries take it: lines from 0 and columns in code points from 0.
services::RequestLocation requestLocation(const PositionRequest& request, std::string_view line) {
  return services::RequestLocation{request.file, *request.text, request.line,
                                   codePointsBeforeUnit(line, request.character)};
}

// The line under the cursor, when the request names an open document and a line within it.
std::optional<std::string_view> cursorLine(const PositionRequest& request) {
  if (!request.ready()) return std::nullopt;
  return TextLines(*request.text).line(request.line);
}

}  // namespace

nlohmann::json hoverHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return nullptr;
  services::IDEData ide = ideData(*request.project);
  // The construct under the cursor describes itself; elsewhere the word there is looked up.
  std::optional<std::string> text;
  services::ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, *request.text);
  if (parse->succeeded()) {
    services::FileContext context =
        services::contextAt(request.line + 1, columnOfUnit(*line, request.character) + 1, parse->designFile);
    text = services::hoverTextAt(context.inner.get());
  }
  if (!text) {
    // A name that is found nowhere gets no hover, as white space does: editors then show nothing.
    auto answer = services::hoverAnswerAt(ide, *request.tables->index, requestLocation(request, *line));
    if (answer && answer->found) text = std::move(answer->text);
  }
  if (!text) return nullptr;
  return {{"contents", nlohmann::json::array({{{"language", "vhdl"}, {"value", *text}}})}};
}

std::string completionHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return "[]";
  CompletionItems& items = *request.project->completionItems;
  const services::QueryTables& tables = *request.tables;
  services::CompletionAnswer answer =
      services::completionAnswerAt(ideData(*request.project), *tables.index, items.snippetsOf(tables.snippetIndex),
                                   requestLocation(request, *line));
  return items.resultText(answer);
}

// The one place to jump to: the unit's own declaration of the name when it has one.
nlohmann::json definitionHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return nlohmann::json::array();
  const services::QueryTables& tables = *request.tables;
  std::optional<services::Loc> place = services::definitionAt(ideData(*request.project), *tables.scopes,
                                                              *tables.index, requestLocation(request, *line));
  if (!place) return nlohmann::json::array();
  return locToLocation(*place);
}

// Every place where the word at the cursor is instantiated or named in a use clause, by the word alone.
nlohmann::json referencesHandler(LspSession& session, const nlohmann::json* params) {
  auto request = preparePositionRequest(session, params);
  auto line = cursorLine(request);
  if (!line) return nlohmann::json::array();
  return locsToLocations(
      services::referencesAt(ideData(*request.project), *request.tables->scopes, requestLocation(request, *line)));
}

}  // namespace corvane::app::lsp

// The editor's document notifications: the server keeps each document's
// latest text and publishes its syntax errors.

#include "app/lsp/diagnostics.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "services/log/fs_log.h"
#include "services/lint/lint_requests.h"
#include "services/log/logger.h"

namespace corvane::app::lsp {

namespace {

// Lints under the document's file path; publishes under its URI as the editor sent it.
void lintAndPublish(LspSession& session, const LspProject& project, const std::string& uri, const std::string& text) {
  sendDiagnostics(session.out, uri, text,
                  services::lintFileContents(project.fancySyntaxErrors, project.parses->parseCache(), text, uriFilePath(uri)));
}

}  // namespace

void didOpenHandler(LspSession& session, const nlohmann::json* params) {
  if (params == nullptr) return;
  std::string uri = stringParam(*params, "/textDocument/uri");
  std::string text = stringParam(*params, "/textDocument/text");
  session.state.documents[uri] = text;
  if (session.state.serverData) lintAndPublish(session, *session.state.serverData, uri, text);
}

void didChangeHandler(LspSession& session, const nlohmann::json* params) {
  if (params == nullptr) return;
  std::string uri = stringParam(*params, "/textDocument/uri");
  const nlohmann::json& changes = arrayParam(*params, "/contentChanges");
  if (changes.size() != 1) {
    services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, "multiple changes");
    return;
  }
  // Full synchronisation: the one change holds the whole text, whatever range it names.
  std::string text = stringParam(changes[0], "/text");
  session.state.documents[uri] = text;
  auto project = session.state.serverData;
  if (project && project->checkOnChange) lintAndPublish(session, *project, uri, text);
}

void didCloseHandler(LspSession& session, const nlohmann::json* params) {
  if (!session.state.serverData || params == nullptr) return;
  std::string uri = stringParam(*params, "/textDocument/uri");
  sendDiagnostics(session.out, uri, "", {});
}

void didSaveHandler(LspSession& session, const nlohmann::json* params) {
  auto project = session.state.serverData;
  if (!project || params == nullptr) return;
  std::string uri = stringParam(*params, "/textDocument/uri");
  auto document = session.state.documents.find(uri);
  if (document == session.state.documents.end()) return;
  lintAndPublish(session, *project, uri, document->second);
}

}  // namespace corvane::app::lsp

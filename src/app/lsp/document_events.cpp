// The editor's document notifications: the server keeps each document's
// latest text and publishes its syntax errors.

#include "app/lsp/configuration_saved.h"
#include "app/lsp/content_changes.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/file_text.h"
#include "app/lsp/handler_table.h"
#include "services/log/fs_log.h"
#include "services/log/logger.h"
#include "services/threads/malloc_tuning.h"

namespace corvane::app::lsp {

void didOpenHandler(LspSession& session, nlohmann::json* params) {
  if (params == nullptr) return;
  OpenedDocument opened = openedDocumentParams(*params);
  const std::string& uri = opened.uri;
  auto text = std::make_shared<const std::string>(std::move(opened.text));
  session.state.setDocument(uri, text, opened.version);
  if (session.state.project)
    session.lints.lint(session.state.project, uri, std::move(text), session.state.diagnosticVersion(uri));
}

void didChangeHandler(LspSession& session, nlohmann::json* params) {
  if (params == nullptr) return;
  ChangedDocument changed = changedDocumentParams(*params);
  const std::string& uri = changed.uri;
  if (changed.changes.empty()) {
    services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, "no changes");
    return;
  }
  // Each change in turn: a whole text, or a range of the text the changes before it left.
  // Bound by reference: a conditional of the text and an empty temporary would copy the text.
  static const std::string kNoText;
  const std::string* known = session.state.document(uri);
  const std::string& before = known ? *known : kNoText;
  auto text = std::make_shared<const std::string>(changedText(before, changed.changes));
  session.state.setDocument(uri, text, changed.version);
  auto project = session.state.project;
  if (!project) return;
  // Unlinted, the new text still overtakes the findings of the old one; a large one is parsed all
  // the same, as no request about another document parses it for the tables.
  if (project->served->checkOnChange)
    session.lints.lint(project, uri, std::move(text), session.state.diagnosticVersion(uri));
  else if (text->size() > services::kLargeDocumentBytes && project->documentTables->holdsRowsOf(*project->served, uri))
    session.lints.parse(project, uri, std::move(text));
  else
    session.lints.overtake(uri);
}

void didCloseHandler(LspSession& session, nlohmann::json* params) {
  if (!session.state.project || params == nullptr) return;
  std::string uri = documentUriParam(*params);
  auto document = session.state.documents->find(uri);
  std::shared_ptr<const std::string> shown;  // the editor's text as it closed it
  if (document != session.state.documents->end()) {
    shown = document->second;
    // Off the loop: the tables may have to be made again without the document's rows. What it
    // held goes back to the system at once: the resident memory did not grow for it, which is all
    // that the idle workers look at.
    session.workers.post([project = session.state.project, uri, text = shown] {
      project->documentTables->forget(uri, text);
      services::giveBackAllFreeMemory();
    });
  }
  std::shared_ptr<const std::string> onDisk = fileTextOf(uri);
  // The requests about it read its file too, no longer what the editor left unsaved.
  session.state.closeDocument(uri, onDisk);
  // What was parsed of the editor's text is of no more use, and a large text's parses are large.
  session.state.project->served->query.parses->forgetFile(uriFilePath(uri));
  // What the editor shows of it now is the file's: an unsaved edit's findings go. Where the file
  // holds the text the editor had, and each text of it is linted, its findings are out already.
  if (!onDisk)
    session.lints.clear(uri);
  else if (!(shown && session.state.project->served->checkOnChange && *shown == *onDisk))
    session.lints.lintFile(session.state.project, uri, std::move(onDisk));
}

// The saved text is the one the editor holds, which its changes have brought here before the save.
void didSaveHandler(LspSession& session, nlohmann::json* params) {
  if (params == nullptr) return;
  std::string uri = documentUriParam(*params);
  noteSavedFile(session, uri);
  auto project = session.state.project;
  if (!project) return;
  auto document = session.state.documents->find(uri);
  if (document == session.state.documents->end()) return;
  session.lints.lint(project, uri, document->second, session.state.diagnosticVersion(uri));
}

}  // namespace corvane::app::lsp

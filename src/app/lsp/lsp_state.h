#pragma once

// The language server's state: the editor's open documents and, once the
// project is loaded, the project's data.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/lsp/completion_items.h"
#include "services/serving/document_tables.h"
#include "services/serving/served_project.h"

namespace corvane::app::lsp {

// The loaded project as the language server serves it: the served project with the protocol's
// completion items and the tables of the open documents. Built once by the start-up and never
// changed; the caches change inside, under their own locks.
struct EditorProject {
  std::shared_ptr<const services::ServedProject> served;
  // The completion snippets' encoded items, of the snippet list answered from last.
  std::shared_ptr<CompletionItems> completionItems;
  // The tables with the open documents' rows, made again only for what changed.
  std::shared_ptr<services::DocumentTables> documentTables;
};

// Copied whole for each request that a worker answers: the documents are replaced, never changed,
// so a copy is the state as the request found it.
struct EditorState {
  std::shared_ptr<const services::DocumentTexts> documents = std::make_shared<const services::DocumentTexts>();
  // The documents the editor has closed since it last opened or changed them. The files are the
  // disk's again for every request: a closed document's text is its file's, where it has one.
  std::shared_ptr<const std::set<std::string>> closed = std::make_shared<const std::set<std::string>>();
  std::shared_ptr<const EditorProject> project;  // null until the project is loaded
  // The version the editor gave each document's latest text, kept only for a client whose
  // `initialize` announced that its diagnostics may name it.
  std::shared_ptr<const std::map<std::string, std::int64_t>> versions =
      std::make_shared<const std::map<std::string, std::int64_t>>();
  // The client takes the outline as a tree of DocumentSymbol, as its `initialize` announced.
  bool hierarchicalDocumentSymbols = false;
  // The user has been told that a saved configuration file takes effect when the server restarts;
  // shared with the file watcher's thread, which tells it too.
  std::shared_ptr<std::atomic<bool>> toldConfigurationRestart = std::make_shared<std::atomic<bool>>(false);
  // The editor may be asked to watch the configuration file, as its `initialize` announced.
  bool watchedFilesRegistration = false;
  bool diagnosticVersions = false;

  // The document's text; null when the editor has not opened it.
  const std::string* document(const std::string& uri) const {
    auto found = documents->find(uri);
    return found == documents->end() ? nullptr : found->second.get();
  }
  void setDocument(const std::string& uri, std::shared_ptr<const std::string> text,
                   std::optional<std::int64_t> version = std::nullopt) {
    auto changed = std::make_shared<services::DocumentTexts>(*documents);
    (*changed)[uri] = std::move(text);
    documents = std::move(changed);
    if (closed->count(uri)) replaceClosed([&](std::set<std::string>& uris) { uris.erase(uri); });
    if (!diagnosticVersions) return;
    auto numbered = std::make_shared<std::map<std::string, std::int64_t>>(*versions);
    if (version)
      (*numbered)[uri] = *version;
    else
      numbered->erase(uri);
    versions = std::move(numbered);
  }
  // The version the document's diagnostics name: that of its latest text, where the client wants it.
  std::optional<std::int64_t> diagnosticVersion(const std::string& uri) const {
    auto found = versions->find(uri);
    if (found == versions->end()) return std::nullopt;
    return found->second;
  }
  // The editor no longer shows the document; `onDisk` is its file's text, null when it has none.
  void closeDocument(const std::string& uri, std::shared_ptr<const std::string> onDisk) {
    auto found = documents->find(uri);
    if (found == documents->end()) return;
    if (onDisk && found->second != onDisk) {
      auto changed = std::make_shared<services::DocumentTexts>(*documents);
      (*changed)[uri] = std::move(onDisk);
      documents = std::move(changed);
    }
    if (!closed->count(uri)) replaceClosed([&](std::set<std::string>& uris) { uris.insert(uri); });
  }
  // The tables to answer a request about the document `requested` from: the project's with the
  // rows of the open documents' texts; with `requestedText`, also that document's indexed text;
  // with `requestedRows`, the rows of that document's text as it stands (DocumentTables::of).
  std::shared_ptr<const services::QueryTables> tables(const std::string& requested,
                                                      std::optional<services::RequestText>* requestedText = nullptr,
                                                      bool requestedRows = false) const {
    return project->documentTables->of(*project->served, *documents, *closed, requested, requestedText,
                                       requestedRows);
  }

 private:
  template <class Change>
  void replaceClosed(Change change) {
    auto uris = std::make_shared<std::set<std::string>>(*closed);
    change(*uris);
    closed = std::move(uris);
  }
};

}  // namespace corvane::app::lsp

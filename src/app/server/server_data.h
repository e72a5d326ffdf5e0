#pragma once

// The state of a long-running front end (the socket server, the language
// server): made once at start-up, shared read-only by every thread. What
// changes lives in the cells it holds: the design index and the scope tables
// (snapshots the file watcher replaces whole), the parse caches and the load flag.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/jsonrpc/wire_records.h"
#include "app/server/editor_answers.h"
#include "services/queries/ide_data.h"
#include "services/config/lib_mapping.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"

namespace corvane::app::server {

struct ServerData {
  std::thread::id mainThread;  // the thread of the start-up
  // The designIndex and scopeTables cells. Both hold empty tables until the project is loaded.
  std::shared_ptr<services::ProjectModel> project;
  // A path below the project directory as its part below it; other paths unchanged.
  std::function<std::string(const std::string&)> relativePath;
  std::optional<std::vector<services::LibMapping>> configuredLibraries;
  bool fancySyntaxErrors = false;  // multi-line lint messages
  bool checkOnChange = false;      // the language server lints on every change
  std::vector<services::LibraryPatterns> libraryGlobs;
  // The parseCache and fileParseCache cells: the parses of requested files.
  std::shared_ptr<services::RequestParses> parses;
  std::shared_ptr<std::atomic<bool>> projectLoaded;  // set once the cells hold the loaded project
  std::shared_ptr<CompletionTexts> completionTexts = std::make_shared<CompletionTexts>();
  // Removes the socket file the server listens on, as "kill" ends the process; unset in tests.
  std::function<void()> removeSocket;

  services::SnapshotCell<services::Database>& designIndex() const { return project->index; }
  services::SnapshotCell<services::ScopeTables>& scopeTables() const { return project->scopes; }
  // What every editor query is handed.
  services::IDEData ideData() const { return {relativePath, libraryGlobs, parses}; }
};

// The process identifier and the numbers of distinct keys of the index's
// packages, package bodies and entities, from one snapshot of the index.
jsonrpc::ServerInfo serverInfo(const services::SnapshotCell<services::Database>& designIndex);

}  // namespace corvane::app::server

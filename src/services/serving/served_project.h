#pragma once

// The project a long-running front end (the socket server, the language server) serves: opened
// once at start-up, then shared read-only by every thread. What changes lives in the cells it
// holds: the design index and the scope tables (snapshots the file watcher replaces whole), the
// parses of requested files and the completion snippets.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/config/config.h"
#include "services/model/project_model.h"
#include "services/project/parse_timing.h"
#include "services/project/project_parse_result.h"
#include "services/project/source_discovery.h"
#include "services/project/source_key.h"
#include "services/queries/entity_snippets.h"
#include "services/denotation/scopes/query_context.h"

namespace corvane::services {

struct ServedProject {
  explicit ServedProject(const std::string& root) : keys(root) {}

  SourceKeys keys;  // file paths relative to the project root
  bool fancySyntaxErrors = false;  // multi-line lint messages
  bool checkOnChange = true;       // an editor's text is linted on every change
  // The index and scope tables cells. Both hold empty tables until the project is loaded.
  std::shared_ptr<ProjectModel> model = std::make_shared<ProjectModel>();
  // The library patterns, the request parses and the path mapping, as every editor query takes them.
  QueryContext query;
  // The instantiation snippets of the index snapshot asked about last.
  std::shared_ptr<EntitySnippetCache> snippets = std::make_shared<EntitySnippetCache>();
  // The tables of the loaded files' regions, made on a thread of their own once the project is
  // served (`OpenedProject::startWorkAhead`); stopped and waited for when the project goes.
  std::shared_ptr<void> tablesAhead;
};

// What differs between the front ends while a project opens: `parse` and `watcherFailed` are
// required, `opened` is not.
struct ProjectOpening {
  // Parses the files of the configured libraries and gives those the tables are loaded from: the
  // socket server prints its progress, the language server parses without a word.
  std::function<std::vector<LibraryParse>(const SourceKeys&, const std::vector<LibraryPaths>&)> parse;
  // Told why the file watcher could not start; the project is then served from the tables of the start-up.
  std::function<void(const std::exception&)> watcherFailed;
  // Handed the record before the watcher starts, by a front end that serves while the project loads.
  std::function<void(const std::shared_ptr<const ServedProject>&)> opened;
  // Told by the watcher of each write of the configuration file, by a front end that tells the user.
  std::function<void()> configurationChanged;
  // Whether a request's file path is looked up by its part below the root (else as given).
  bool pathsBelowRoot = true;
};

struct OpenedProject {
  std::shared_ptr<const ServedProject> project;
  // Keeps the tables current; null when it could not start. Kept for as long as the project is served.
  std::shared_ptr<const FileWatcher> watcher;
  Elapsed loadTime;  // of the tables, from the parses
  // Starts making the tables that requests read ahead of them, once the front end has said the
  // project is served: made earlier, they would hold that moment back.
  std::function<void()> startWorkAhead;
};

// The project in `root` as the configuration describes it: its library patterns, its tables,
// the file watcher, the parse of its files, the tables loaded from them, and the snippets of the
// loaded index, made now rather than by the first completion requests, which would all wait for
// them. Watching starts before parsing: a file changed during the parse is parsed again once the
// tables are built. Failures of the parse and the load are thrown, the watcher stopped.
OpenedProject openProject(const std::string& root, const Config& config, const ProjectOpening& opening);

}  // namespace corvane::services

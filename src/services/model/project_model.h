#pragma once

// The design index and the scope tables of a running server: built once at
// start-up from the project parse, then kept current file by file by the file
// watcher. Readers take a snapshot from a cell and keep it as long as they
// need; it never changes under them.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "services/index/design_index.h"
#include "services/index/snapshot_cell.h"
#include "services/model/tables_change.h"
#include "services/project/project_parse_result.h"
#include "services/scope/scope_build.h"
#include "services/watch/design_file_watch.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {

struct ProjectModel {
  SnapshotCell<Database> index;
  SnapshotCell<ScopeTables> scopes;
  // How the tables differ from the start-up build's: recorded before each update of theirs, so
  // that it tells at least what the tables a reader took after it reflect.
  SnapshotCell<TablesChange> changes;
  // Set once the start-up build is published. The watcher's updates wait for
  // it: a file changed while the project was being parsed is then applied over
  // the build instead of being lost under it.
  std::atomic<bool> built{false};
  // How rows are ordered: set by the start-up build, read by the watcher's
  // updates once the model is built.
  FileRanking ranking;

  // Sets `built` and lets the waiting updates go on.
  void markBuilt();
};

// Builds the index, then the scope tables, from the successfully parsed files
// of every library, publishes each once and marks the model built. With the
// configured libraries (buildLibraryPatterns), the rows of the tables are in
// the order of their files' ranks (FileRank), here and after every update of
// the watcher: the tables are those a fresh start would build. Without, they
// come in library order, then file order, and updates add rows last.
void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads,
                      std::vector<LibraryPatterns> libraries = {});

// The watcher's operations over the model: for each event the index's
// operation, then the scope tables'. They refer to the model, which must
// outlive them.
DesignFileCallbacks projectModelCallbacks(ProjectModel& model);

// Once the table of every parse the model's index keeps is found against tables taken after the
// change `reflected` was, against a change of at least `floor` updates: the updates that
// `reflected` marks as applied are no longer recorded, so that what an update may move is
// resolved again after it only until the tables are brought to it.
void rebaseChanges(ProjectModel& model, const TablesChange& reflected, uint64_t floor);

// The file watcher's handler: once the model is built, re-parses added and
// changed files under their keys and updates the model; a fatal parse error
// changes nothing.
FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model);

// The servers' watcher over the project at `root`, watching from the moment it
// returns, with one worker per processor core. Started before the project is
// parsed, it misses no change made during the parse. The model must outlive
// it. Throws IoError when the root cannot be watched. `configurationChanged`, when given, is told
// of each write of the configuration file at the root.
std::unique_ptr<FileWatcher> watchProjectModel(const std::string& root, const SourceKeys& keys,
                                               std::vector<LibraryPatterns> libraries, ProjectModel& model,
                                               ConfigurationChanged configurationChanged = {});

}  // namespace corvane::services

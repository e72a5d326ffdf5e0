#pragma once

// The design index and the scope tables of a running server: built once at
// start-up from the project parse, then kept current file by file by the file
// watcher. Readers take a snapshot from a cell and keep it as long as they
// need; it never changes under them.

#include <vector>

#include "services/index/design_index.h"
#include "services/index/snapshot_cell.h"
#include "services/project/project_parse_result.h"
#include "services/scope/scope_build.h"
#include "services/watch/design_file_watch.h"

namespace corvane::services {

struct ProjectModel {
  SnapshotCell<Database> index;
  SnapshotCell<ScopeData> scopes;
};

// Builds the index, then the scope tables, from the successfully parsed files
// of every library (library order, then file order) and publishes each once.
void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads);

// The watcher's operations over the model: for each event the index's
// operation, then the scope tables'.
DesignFileWatcher projectModelWatcher(ProjectModel& model);

// The file watcher's handler: re-parses added and changed files under their
// keys and updates the model; a fatal parse error changes nothing.
FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model);

}  // namespace corvane::services

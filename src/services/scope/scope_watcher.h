#pragma once

// The scope tables' update operations for the file watcher: the rows of the
// file's key are dropped and, for an added or modified file, the rows of its
// new parse added in the place of the file's rank (by `ranking`, read at each
// update), as one atomic replacement of the scope cell.

#include "services/index/snapshot_cell.h"
#include "services/scope/scope_build.h"
#include "services/watch/design_file_watch.h"

namespace corvane::services {

DesignFileCallbacks scopeUpdateCallbacks(const ScopeConfig& config, SnapshotCell<ScopeTables>& cell, const FileRanking& ranking);

}  // namespace corvane::services

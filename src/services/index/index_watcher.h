#pragma once

// The design index's update operations for the file watcher: the rows of the
// file's key are dropped and, for an added or modified file, the rows of its
// new parse inserted in the place of the file's rank (by `ranking`, read at
// each update), as one atomic replacement of the index cell.

#include "services/index/design_index.h"
#include "services/index/snapshot_cell.h"
#include "services/watch/design_file_watch.h"

namespace corvane::services {

// `index` with the rows of the file `key` replaced by those of its parse, in each library that the
// file belongs to (`library`, where it was found, and any other whose paths list it).
Database indexReparsedFile(const Database& index, const std::string& library, const std::string& key,
                           const ParseResultPtr& parsed, const FileRanking& ranking);

DesignFileCallbacks indexUpdateCallbacks(SnapshotCell<Database>& cell, const FileRanking& ranking);

}  // namespace corvane::services

/*
 * Turns a file change into a new index value: the file's rows are deleted, then its units are
 * added library by library, each step building on the last result.
 */
#include "services/index/index_watcher.h"

namespace corvane::services {

Database indexReparsedFile(const Database& index, const std::string& library, const std::string& key,
                           const ParseResultPtr& parsed, const FileRanking& ranking) {
  // Deletion goes by file alone, so inside the loop it would drop the rows just added for an
  // earlier library.
  Database updated = indexDeleteFile(key, index);
  for (const std::string& member : ranking.librariesOf(library, key))
    updated = indexDesignUnitsWorker(key, member, parsed, updated, ranking.rankOfParsed(member, key, *parsed));
  return updated;
}

DesignFileCallbacks indexUpdateCallbacks(SnapshotCell<Database>& cell, const FileRanking& ranking) {
  // Captured by reference: the cell and the ranking must outlive the callbacks.
  auto update = [&cell, &ranking](const std::string& library, const std::string& key, const ParseResultPtr& parsed) {
    cell.update([&](const Database& old) { return indexReparsedFile(old, library, key, parsed, ranking); });
  };
  auto remove = [&cell](const std::string&, const std::string& key) {
    cell.update([&](const Database& old) { return indexDeleteFile(key, old); });
  };
  return {update, update, remove};
}

}  // namespace corvane::services

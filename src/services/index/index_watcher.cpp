#include "services/index/index_watcher.h"

namespace corvane::services {

DesignFileCallbacks indexUpdateCallbacks(SnapshotCell<Database>& cell, const FileRanking& ranking) {
  auto update = [&cell, &ranking](const std::string& library, const std::string& key, const ParseResultPtr& parsed) {
    FileRankPtr rank = ranking.rankOfParsed(library, key, *parsed);
    cell.update([&](const Database& old) {
      return indexDesignUnitsWorker(key, library, parsed, indexDeleteFile(key, old), rank);
    });
  };
  auto remove = [&cell](const std::string&, const std::string& key) {
    cell.update([&](const Database& old) { return indexDeleteFile(key, old); });
  };
  return {update, update, remove};
}

}  // namespace corvane::services

#include "services/index/index_watcher.h"

namespace corvane::services {

DesignFileWatcher newIndexWatcher(SnapshotCell<Database>& cell) {
  auto update = [&cell](const std::string& library, const std::string& key, const ParseResultPtr& parsed) {
    cell.update([&](const Database& old) { return indexDesignUnitsWorker(key, library, parsed, indexDeleteFile(key, old)); });
  };
  auto remove = [&cell](const std::string&, const std::string& key) {
    cell.update([&](const Database& old) { return indexDeleteFile(key, old); });
  };
  return {update, update, remove};
}

}  // namespace corvane::services

#include "services/scope/scope_watcher.h"

namespace corvane::services {

DesignFileWatcher newFSWatcher(const ScopeConfig& config, SnapshotCell<ScopeData>& cell) {
  auto scopeFileUpdate = [config, &cell](const std::string&, const std::string& key, const ParseResultPtr& parsed) {
    cell.update([&](const ScopeData& old) { return buildScopeData(config, scopeDeleteFile(key, old), key, *parsed); });
  };
  auto scopeFileRemoval = [&cell](const std::string&, const std::string& key) {
    cell.update([&](const ScopeData& old) { return scopeDeleteFile(key, old); });
  };
  return {scopeFileUpdate, scopeFileUpdate, scopeFileRemoval};
}

}  // namespace corvane::services

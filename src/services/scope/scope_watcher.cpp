/*
 * Builds the callbacks that keep the scope cell in step with file changes, with one update
 * function serving both of the first two slots since it drops the key's old rows before building.
 */
#include "services/scope/scope_watcher.h"

namespace corvane::services {

DesignFileCallbacks scopeUpdateCallbacks(const ScopeConfig& config, SnapshotCell<ScopeTables>& cell, const FileRanking& ranking) {
  // The config is copied, but cell and ranking are held by reference and must outlive the
  // callbacks.
  auto scopeFileUpdate = [config, &cell, &ranking](const std::string& library, const std::string& key,
                                                   const ParseResultPtr& parsed) {
    FileRankPtr rank = ranking.rankOfParsed(library, key, *parsed);
    cell.update([&](const ScopeTables& old) { return buildScopeTables(config, scopeDeleteFile(key, old), key, *parsed, rank); });
  };
  auto scopeFileRemoval = [&cell](const std::string&, const std::string& key) {
    cell.update([&](const ScopeTables& old) { return scopeDeleteFile(key, old); });
  };
  return {scopeFileUpdate, scopeFileUpdate, scopeFileRemoval};
}

}  // namespace corvane::services

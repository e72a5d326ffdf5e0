#include "services/model/project_model.h"

#include "services/index/index_watcher.h"
#include "services/index/startup_rows.h"
#include "services/scope/scope_watcher.h"

namespace corvane::services {

void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads) {
  // Built at the same time: most of each build is table building, one thread per table.
  auto [index, scopes] =
      buildTogether([&] { return indexDesignUnits(project, Database(), threads); },
                    [&] { return buildStartupScopeData(defaultScopeConfig, ScopeData(), project, threads); });
  model.index.publish(std::move(index));
  model.scopes.publish(std::move(scopes));
}

DesignFileWatcher projectModelWatcher(ProjectModel& model) {
  return combineFSWatchers(newIndexWatcher(model.index), newFSWatcher(defaultScopeConfig, model.scopes));
}

FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model) {
  return designFileReparser(std::move(keys), projectModelWatcher(model));
}

}  // namespace corvane::services

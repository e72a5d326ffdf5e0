#include "services/model/project_model.h"

#include "services/index/index_watcher.h"
#include "services/scope/scope_watcher.h"

namespace corvane::services {

void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads) {
  model.index.publish(indexDesignUnits(project, Database(), threads));
  model.scopes.publish(buildStartupScopeData(defaultScopeConfig, ScopeData(), project, threads));
}

DesignFileWatcher projectModelWatcher(ProjectModel& model) {
  return combineFSWatchers(newIndexWatcher(model.index), newFSWatcher(defaultScopeConfig, model.scopes));
}

FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model) {
  return designFileReparser(std::move(keys), projectModelWatcher(model));
}

}  // namespace corvane::services

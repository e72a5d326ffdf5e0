#include "services/model/project_model.h"

#include "services/index/index_watcher.h"
#include "services/project/processor_count.h"
#include "services/index/startup_rows.h"
#include "services/scope/scope_watcher.h"

namespace corvane::services {

void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads,
                      std::vector<LibraryPatterns> libraries) {
  model.ranking = FileRanking(std::move(libraries));
  const FileRanking* ranking = &model.ranking;
  // Built at the same time: most of each build is table building, one thread per table.
  auto [index, scopes] =
      buildTogether([&] { return indexDesignUnits(project, Database(), threads, ranking); },
                    [&] {
                      return buildStartupScopeTables(defaultScopeConfig, ScopeTables(), project, threads, ranking);
                    });
  model.index.publish(std::move(index));
  model.scopes.publish(std::move(scopes));
  model.markBuilt();
}

void ProjectModel::markBuilt() {
  built.store(true, std::memory_order_release);
  built.notify_all();
}

DesignFileCallbacks projectModelCallbacks(ProjectModel& model) {
  return combinedCallbacks(indexUpdateCallbacks(model.index, model.ranking),
                           scopeUpdateCallbacks(defaultScopeConfig, model.scopes, model.ranking));
}

FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model) {
  FileTaskHandler reparse = designFileReparser(std::move(keys), projectModelCallbacks(model));
  return [&model, reparse = std::move(reparse)](const std::string& library, const std::string& key, FileEvent event) {
    model.built.wait(false, std::memory_order_acquire);
    reparse(library, key, event);
  };
}

std::unique_ptr<FileWatcher> watchProjectModel(const std::string& root, const SourceKeys& keys,
                                               std::vector<LibraryPatterns> libraries, ProjectModel& model,
                                               ConfigurationChanged configurationChanged) {
  return std::make_unique<FileWatcher>(root, keys, std::move(libraries), projectModelReparser(keys, model),
                                       processorCount(), std::move(configurationChanged));
}

}  // namespace corvane::services

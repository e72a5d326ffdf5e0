#include "services/serving/served_project.h"

#include "services/project/library_patterns.h"
#include "services/project/processor_count.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {

namespace {

std::shared_ptr<const FileWatcher> startWatcher(const std::string& root, const ServedProject& project,
                                                const ProjectOpening& opening) {
  try {
    return watchProjectModel(root, project.keys, project.query.libraryPatterns, *project.model);
  } catch (const std::exception& failure) {
    opening.watcherFailed(failure);
    return nullptr;
  }
}

}  // namespace

OpenedProject openProject(const std::string& root, const Config& config, const ProjectOpening& opening) {
  const std::string home = homeDirectory();
  auto project = std::make_shared<ServedProject>(root);
  const std::vector<LibraryPaths> libraries = configuredLibraryPaths(config.Libraries);
  project->fancySyntaxErrors = config.FancySyntaxErrors.value_or(false);
  project->checkOnChange = config.CheckOnChange.value_or(true);
  if (opening.pathsBelowRoot)
    project->query.pathMapping = [keys = project->keys](const std::string& path) { return keys.keyOf(path); };
  else
    project->query.pathMapping = [](const std::string& path) { return path; };
  project->query.libraryPatterns = buildLibraryPatterns(home, libraries, &project->keys);
  project->query.parses = std::make_shared<RequestParses>(project->keys);
  if (opening.opened) opening.opened(project);

  OpenedProject opened{project, startWatcher(root, *project, opening), {}};
  try {
    std::vector<LibraryParse> parsed = opening.parse(project->keys, findVhdlFiles(root, home, libraries));
    const timespec start = monotonicNow();
    loadProjectModel(*project->model, parsed, processorCount(), project->query.libraryPatterns);
    opened.loadTime = elapsedBetween(start, monotonicNow());
  } catch (...) {
    project->model->markBuilt();  // the watcher's waiting updates end before it goes with the model
    throw;
  }
  project->snippets->snippetsOf(project->model->index.load());
  return opened;
}

}  // namespace corvane::services

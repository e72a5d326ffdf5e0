#include "app/lsp/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <exception>
#include <iostream>

#include "app/inputs/absolute_path.h"
#include "app/lsp/configuration_saved.h"
#include "app/lsp/document_uri.h"
#include "services/config/config.h"
#include "services/config/config_search.h"
#include "services/io/io_error.h"
#include "services/log/fs_log.h"
#include "services/project/project_parse.h"
#include "services/serving/served_project.h"

namespace corvane::app::lsp {

namespace {

// Nothing of that name: no file. Something of that name that cannot be read as one (a directory,
// a FIFO, a dangling link) is said as what it is.
std::optional<std::string> configFileProblem(const std::string& root, const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return noConfigNotice(root);
  try {
    services::requireRegularConfigFile(path);
  } catch (const services::NotARegularFile& failure) {
    return path + ": not a regular file (" + failure.kind() + ")";
  } catch (const services::IoError& failure) {
    return std::string(failure.what());
  }
  return std::nullopt;
}

void setUpLogs(bool fsLog, bool lspLog) {
  std::string directory = services::systemTempDirectory();
  auto path = [&](const char* file) { return directory.empty() ? std::string(file) : directory + "/" + file; };
  if (fsLog) services::setupFsLogger(services::kFsAccessLoggerName, path(services::kFsLogFileName), services::Priority::DEBUG);
  if (lspLog) services::setupFsLogger(services::kLspLoggerName, path(services::kLspLogFileName), services::Priority::DEBUG);
}

}  // namespace

std::string noConfigNotice(const std::string& folder) {
  return std::string("There is no configuration file (") + services::kConfigFileName + ") in " + folder;
}

StartupAction projectStartup(bool fsLog, bool lspLog) {
  // The process's one watcher, kept for the run.
  auto running = std::make_shared<std::shared_ptr<const services::FileWatcher>>();
  return [fsLog, lspLog, running](LspSession& session) -> std::optional<std::string> {
    std::string root = workingDirectory();
    std::string configPath = root + "/" + services::kConfigFileName;
    if (std::optional<std::string> problem = configFileProblem(root, configPath)) return problem;
    auto loaded = services::loadConfigFileForEditor(configPath);
    if (const auto* failure = std::get_if<std::string>(&loaded)) return *failure;
    const services::Config& config = std::get<services::Config>(loaded);

    setUpLogs(fsLog, lspLog);
    services::ProjectOpening opening;
    opening.parse = [](const services::SourceKeys& keys, const std::vector<services::LibraryPaths>& files) {
      return services::parseFileQuiet(keys, files);
    };
    // The watcher's failures go to standard error, never to the editor; the project is then served unwatched.
    opening.watcherFailed = [](const std::exception& failure) {
      std::cerr << "corvane lsp: file watcher: " << failure.what() << '\n';
    };
    // Most editors report no change of a file that is not VHDL: the watcher sees it instead.
    opening.configurationChanged = [&out = session.out, told = session.state.toldConfigurationRestart] {
      tellConfigurationRestart(out, *told);
    };
    running->reset();
    services::OpenedProject opened = services::openProject(root, config, opening);
    *running = opened.watcher;

    auto completionItems = std::make_shared<CompletionItems>();
    // Encoded now rather than by the first completion request, which would wait for them.
    completionItems->prepare(opened.project->snippets->snippetsOf(opened.project->model->index.load()));
    session.state.project = std::make_shared<EditorProject>(
        EditorProject{opened.project, completionItems, std::make_shared<services::DocumentTables>(opened.project->model, fileUriPath)});
    opened.startWorkAhead();
    return std::nullopt;
  };
}

}  // namespace corvane::app::lsp

#include "app/lsp/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <exception>
#include <iostream>
#include <thread>

#include "app/inputs/absolute_path.h"
#include "services/config/config.h"
#include "services/io/io_error.h"
#include "services/log/fs_log.h"
#include "services/project/project_parse.h"
#include "services/project/processor_count.h"
#include "services/watch/file_watcher.h"

namespace corvane::app::lsp {

namespace {

// A directory of that name, a dangling link or a failing test all count as no file.
bool configFileExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

void setUpLogs(bool fsLog, bool lspLog) {
  std::string directory = services::systemTempDirectory();
  auto path = [&](const char* file) { return directory.empty() ? std::string(file) : directory + "/" + file; };
  if (fsLog) services::setupFsLogger(services::kFsAccessLoggerName, path(services::kFsLogFileName), services::Priority::DEBUG);
  if (lspLog) services::setupFsLogger(services::kLspLoggerName, path(services::kLspLogFileName), services::Priority::DEBUG);
}

// The watcher's failures go to standard error, never to the editor; the project is then served unwatched.
std::shared_ptr<const services::FileWatcher> startWatcher(const std::string& root, const services::SourceKeys& keys,
                                                          std::vector<services::LibraryPatterns> globs,
                                                          services::ProjectModel& model) {
  try {
    return services::watchProjectModel(root, keys, std::move(globs), model);
  } catch (const std::exception& failure) {
    std::cerr << "corvane lsp: file watcher: " << failure.what() << '\n';
    return nullptr;
  }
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
    if (!configFileExists(configPath)) return noConfigNotice(root);
    auto loaded = services::loadConfigFileForEditor(configPath);
    if (const auto* failure = std::get_if<std::string>(&loaded)) return *failure;
    const services::Config& config = std::get<services::Config>(loaded);

    setUpLogs(fsLog, lspLog);
    std::string home = services::homeDirectory();
    services::SourceKeys keys(root);
    std::vector<services::LibraryPaths> libraries = services::configuredLibraryPaths(config.Libraries);
    std::vector<services::LibraryPatterns> globs = services::buildLibraryPatterns(home, libraries, &keys);
    auto model = std::make_shared<services::ProjectModel>();
    // Watching before parsing: a file changed during the parse is parsed again once the tables are built.
    running->reset();
    *running = startWatcher(root, keys, globs, *model);
    try {
      services::loadProjectModel(*model, services::parseFileQuiet(keys, services::findVhdlFiles(root, home, libraries)),
                                 services::processorCount(), globs);
    } catch (...) {
      model->markBuilt();  // the watcher's waiting updates end before it goes with the model
      running->reset();
      throw;
    }

    // Made now rather than by the first completion request, which would wait for them.
    auto completionItems = std::make_shared<CompletionItems>();
    completionItems->prepare(model->index.load());

    session.state.serverData = std::make_shared<LspProject>(LspProject{
        std::this_thread::get_id(), model, keys, config.Libraries, config.FancySyntaxErrors.value_or(false),
        config.CheckOnChange.value_or(true), std::move(globs), std::make_shared<services::RequestParses>(keys),
        completionItems, std::make_shared<DocumentTables>(model)});
    return std::nullopt;
  };
}

}  // namespace corvane::app::lsp

#include "app/server/server_main.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/common/malloc_tuning.h"
#include "app/server/socket_server.h"
#include "app/server/method_table.h"
#include "app/server/open_file_limit.h"
#include "app/server/server_data.h"
#include "app/server/server_place.h"
#include "app/server/stale_socket.h"
#include "app/server/startup_output.h"
#include "app/server/thread_guard.h"
#include "services/log/fs_log.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "services/watch/file_watcher.h"

namespace corvane::app::server {

namespace {

constexpr const char* kProjectRoot = ".";
// The top of each thread's heap the allocator keeps when memory is freed: what the server gives
// back once its clients have gone cannot reach it.
constexpr int kKeptHeapTop = 4 << 20;
// How often the server looks whether its socket and its folder are still where it started.
constexpr std::chrono::seconds kPlaceCheck{1};

void setUpFsLog() {
  std::string directory = services::systemTempDirectory();
  services::setupFsLogger(services::kFsAccessLoggerName, directory + "/" + services::kFsLogFileName,
                          services::Priority::DEBUG);
}

// The socket is served from here on, on a thread of its own. When the
// listener fails for good the socket file goes and the process ends: a server
// that cannot accept is of no use.
void startServerThread(FileDescriptor listener, const std::string& path, const std::shared_ptr<ServerData>& data) {
  auto table = std::make_shared<const std::vector<MethodRegistration>>(rpcMethodTable(data));
  auto socket = std::make_shared<FileDescriptor>(std::move(listener));
  std::thread([socket, path, table] {
    try {
      acceptConnections(*socket, path, table);
    } catch (const std::exception& failure) {
      *socket = FileDescriptor();
      ::unlink(path.c_str());
      endProcess(failure.what());
    }
  }).detach();
}

// Without a watcher the server still answers, from the tables of the start-up.
std::unique_ptr<services::FileWatcher> startWatcher(const services::SourceKeys& keys,
                                                    std::vector<services::LibraryPatterns> globs,
                                                    services::ProjectModel& project) {
  try {
    return services::watchProjectModel(kProjectRoot, keys, std::move(globs), project);
  } catch (const std::exception& failure) {
    reportFailure(failure.what());
    return nullptr;
  }
}

std::size_t fileCount(const std::vector<services::LibraryParse>& libraries) {
  std::size_t files = 0;
  for (const services::LibraryParse& library : libraries) files += library.files.size();
  return files;
}

}  // namespace

void serverMain(const ServerOptions& options, const std::optional<std::vector<services::LibMapping>>& libraries,
                bool inProjectDirectory) {
  tuneMallocForServing(services::processorCount(), kKeptHeapTop);
  raiseOpenFileLimit();
  if (options.log) setUpFsLog();
  const std::string home = services::homeDirectory();
  const std::string socketPath = options.socketFile.value_or(kDefaultSocketFile);
  stopRunningServer(socketPath, std::cout);

  const services::SourceKeys keys(kProjectRoot);
  const std::vector<services::LibraryPaths> libraryPaths = services::configuredLibraryPaths(libraries);
  auto data = std::make_shared<ServerData>();
  data->mainThread = std::this_thread::get_id();
  data->project = std::make_shared<services::ProjectModel>();
  if (inProjectDirectory)
    data->relativePath = [keys](const std::string& path) { return keys.keyOf(path); };
  else
    data->relativePath = [](const std::string& path) { return path; };
  data->configuredLibraries = libraries;
  data->libraryGlobs = services::buildLibraryPatterns(home, libraryPaths, &keys);
  data->parses = std::make_shared<services::RequestParses>(keys);
  data->projectLoaded = std::make_shared<std::atomic<bool>>(false);
  FileDescriptor listener = listenOnUnixSocket(socketPath);
  auto place = std::make_shared<const ServerPlace>(socketPath);
  data->removeSocket = [socketPath, place] {
    // Only the file this server made: another server may have taken the path since.
    if (place->ownsSocket()) ::unlink(socketPath.c_str());
  };
  startServerThread(std::move(listener), socketPath, data);
  // Watching before parsing: a file changed during the start-up is parsed again once the tables are built.
  std::unique_ptr<services::FileWatcher> watcher = startWatcher(keys, data->libraryGlobs, *data->project);

  std::vector<services::LibraryParse> parsed =
      services::parseFiles(options.prof, keys, services::findVhdlFiles(kProjectRoot, home, libraryPaths), std::cout);
  std::vector<std::string> withErrors = services::filesWithErrors(parsed);
  // Files with recovered errors still give the tables what was read of them, but are not counted
  // as parsed.
  const std::size_t withoutErrors = fileCount(parsed) - withErrors.size();
  printFailedFiles(std::cout, std::move(withErrors));
  std::vector<services::LibraryParse> kept;
  for (const services::LibraryParse& library : parsed) kept.push_back(services::successfulParses(library));
  printCountsAndDatabaseBanner(std::cout, kept.size(), withoutErrors);
  const timespec start = services::monotonicNow();
  services::loadProjectModel(*data->project, kept, services::processorCount(), data->libraryGlobs);
  const services::Elapsed databaseTime = services::elapsedBetween(start, services::monotonicNow());
  // Made before the server says it is ready rather than by the first completion requests, which
  // would all wait for them.
  data->completionTexts->prepare(data->designIndex().load());
  printDatabaseDone(std::cout, databaseTime);
  data->projectLoaded->store(true, std::memory_order_release);

  // A server whose socket or folder has gone serves nobody, or serves a stale index: it ends.
  while (true) {
    std::this_thread::sleep_for(kPlaceCheck);
    if (std::optional<std::string> lost = place->lost()) {
      data->removeSocket();
      endProcess(*lost);
    }
  }
}

}  // namespace corvane::app::server

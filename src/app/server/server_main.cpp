#include "app/server/server_main.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/server/socket_server.h"
#include "app/server/socket_server_state.h"
#include "app/server/method_table.h"
#include "app/server/open_file_limit.h"
#include "app/server/server_place.h"
#include "app/server/stale_socket.h"
#include "app/server/startup_output.h"
#include "app/server/thread_guard.h"
#include "services/log/fs_log.h"
#include "services/project/processor_count.h"
#include "services/threads/malloc_tuning.h"
#include "services/project/project_parse.h"
#include "services/serving/served_project.h"

namespace corvane::app::server {

namespace {

constexpr const char* kProjectRoot = ".";
// The top of each thread's heap the allocator keeps when memory is freed: what the server gives
// back once its clients have gone cannot reach it.
constexpr int kKeptHeapTop = 4 << 20;
// The parses a server with no client left keeps for the next requests, in each of its caches: its
// clients come and go with each command, and the texts they lint or ask about are mostly small
// files. Larger parses go, and their memory with them.
constexpr std::size_t kParsesKeptAtRest = std::size_t{64} << 20;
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
void startServerThread(FileDescriptor listener, const std::string& path,
                       const std::shared_ptr<const SocketServerState>& state) {
  auto table = std::make_shared<const std::vector<MethodRegistration>>(rpcMethodTable(state));
  auto socket = std::make_shared<FileDescriptor>(std::move(listener));
  auto atRest = [state] {
    if (state->project) state->project->query.parses->shrinkTo(kParsesKeptAtRest);
  };
  std::thread([socket, path, table, atRest] {
    try {
      acceptConnections(*socket, path, table, atRest);
    } catch (const std::exception& failure) {
      *socket = FileDescriptor();
      ::unlink(path.c_str());
      endProcess(failure.what());
    }
  }).detach();
}

std::size_t fileCount(const std::vector<services::LibraryParse>& libraries) {
  std::size_t files = 0;
  for (const services::LibraryParse& library : libraries) files += library.files.size();
  return files;
}

}  // namespace

void serverMain(const ServerOptions& options, const services::Config* config) {
  services::tuneMallocForServing(services::processorCount(), kKeptHeapTop);
  raiseOpenFileLimit();
  if (options.log) setUpFsLog();
  services::homeDirectory();  // a server without a home cannot read its project: a running one is left alone
  const std::string socketPath = options.socketFile.value_or(kDefaultSocketFile);
  stopRunningServer(socketPath, std::cout);

  // The server parses the files with its progress on standard output and loads the tables from
  // those that parsed without an error; files with recovered errors are not counted as parsed.
  services::ProjectOpening opening;
  opening.parse = [&options](const services::SourceKeys& keys, const std::vector<services::LibraryPaths>& files) {
    std::vector<services::LibraryParse> parsed = services::parseFiles(options.prof, keys, files, std::cout);
    std::vector<std::string> withErrors = services::filesWithErrors(parsed);
    const std::size_t withoutErrors = fileCount(parsed) - withErrors.size();
    printFailedFiles(std::cout, std::move(withErrors));
    std::vector<services::LibraryParse> kept;
    for (const services::LibraryParse& library : parsed) kept.push_back(services::successfulParses(library));
    printCountsAndDatabaseBanner(std::cout, kept.size(), withoutErrors);
    return kept;
  };
  // Without a watcher the server still answers, from the tables of the start-up.
  opening.watcherFailed = [](const std::exception& failure) { reportFailure(failure.what()); };
  opening.pathsBelowRoot = config != nullptr;
  auto state = std::make_shared<SocketServerState>();
  std::shared_ptr<const ServerPlace> place;
  // Clients are served from here on, with empty tables until the project is loaded.
  opening.opened = [&](const std::shared_ptr<const services::ServedProject>& project) {
    state->project = project;
    FileDescriptor listener = listenOnUnixSocket(socketPath);
    place = std::make_shared<const ServerPlace>(socketPath);
    state->removeSocket = [socketPath, place] {
      // Only the file this server made: another server may have taken the path since.
      if (place->ownsSocket()) ::unlink(socketPath.c_str());
    };
    startServerThread(std::move(listener), socketPath, state);
  };
  const services::OpenedProject opened =
      services::openProject(kProjectRoot, config != nullptr ? *config : services::Config{}, opening);
  // Encoded before the server says it is ready rather than by the first completion requests,
  // which would all wait for them.
  state->completionTexts->prepare(opened.project->snippets->snippetsOf(opened.project->model->index.load()));
  printDatabaseDone(std::cout, opened.loadTime);
  opened.startWorkAhead();

  // A server whose socket or folder has gone serves nobody, or serves a stale index: it ends.
  while (true) {
    std::this_thread::sleep_for(kPlaceCheck);
    if (std::optional<std::string> lost = place->lost()) {
      state->removeSocket();
      endProcess(*lost);
    }
  }
}

}  // namespace corvane::app::server

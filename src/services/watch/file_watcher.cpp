#include "services/watch/file_watcher.h"

#include <array>
#include <thread>

#include "services/log/fs_log.h"

namespace corvane::services {
namespace {

std::optional<FileEvent> fileEventOf(WatchEvent::Kind kind) {
  switch (kind) {
    case WatchEvent::Kind::Added: return FileEvent::FileAdded;
    case WatchEvent::Kind::Modified: return FileEvent::FileModified;
    case WatchEvent::Kind::Removed: return FileEvent::FileRemoved;
    case WatchEvent::Kind::Unknown: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool isVhdlPath(std::string_view relativePath) {
  static const std::array<GlobPattern, 4> kPatterns = {
      GlobPattern::compile("**/*.vhd"), GlobPattern::compile("**/*.VHD"), GlobPattern::compile("**/*.vhdl"),
      GlobPattern::compile("**/*.VHDL")};
  for (const GlobPattern& pattern : kPatterns) {
    if (pattern.matches(relativePath)) return true;
  }
  return false;
}

FileWatcher::FileWatcher(const std::string& root, SourceKeys keys, std::vector<LibraryPatterns> libraries,
                         FileTaskHandler handler, int workers)
    : keys_(std::move(keys)), libraries_(std::move(libraries)), handler_(std::move(handler)), queue_(workers) {
  watch_ = std::make_unique<RecursiveWatch>(
      root,
      [](const WatchEvent& event) {
        // Unknown changes are only logged; they pass whatever their path.
        return event.kind == WatchEvent::Kind::Unknown || isVhdlPath(event.relativePath);
      },
      [this](const WatchEvent& event) { handleWatchEvent(event); });
}

FileWatcher::~FileWatcher() {
  watch_.reset();
  std::unique_lock lock(workersMutex_);
  workersDone_.wait(lock, [this] { return liveWorkers_ == 0; });
}

void FileWatcher::handleWatchEvent(const WatchEvent& event) {
  logMessage(kFsAccessLoggerName, Priority::DEBUG, watchEventText(event));
  if (auto fileEvent = fileEventOf(event.kind)) dispatchFileEvent(event.path, *fileEvent, event.time);
}

void FileWatcher::dispatchFileEvent(const std::string& path, FileEvent event, EventTime time) {
  if (queue_.queueTask(path, event, time)) startWorker();
}

void FileWatcher::startWorker() {
  {
    std::lock_guard lock(workersMutex_);
    ++liveWorkers_;
  }
  auto body = [this] {
    runParseWorker();
    std::lock_guard lock(workersMutex_);
    if (--liveWorkers_ == 0) workersDone_.notify_all();
  };
  try {
    std::thread(body).detach();
  } catch (const std::system_error& e) {
    // Without a thread the work is still done, on the event thread.
    logMessage(kFsAccessLoggerName, Priority::ERROR, std::string("Could not start a worker: ") + e.what());
    body();
  }
}

void FileWatcher::runParseWorker() {
  while (auto task = queue_.getTaskOrRetire()) {
    try {
      std::string key = keys_.keyOf(task->path);
      if (auto library = libraryOfFile(key, libraries_)) handler_(*library, key, task->event);
    } catch (const std::exception& e) {
      logMessage(kFsAccessLoggerName, Priority::ERROR, "Failed to handle " + task->path + ": " + e.what());
    } catch (...) {
      logMessage(kFsAccessLoggerName, Priority::ERROR, "Failed to handle " + task->path);
    }
    queue_.putTask(task->path);
  }
}

}  // namespace corvane::services

/*
 * Turns the watch's events and tree scans into queued tasks, which detached workers carry out.
 * Both kinds of input end in `dispatchFileEvent`; a worker started there drains the queue through
 * `handleTask`, which settles key, library and final event before calling the handler.
 * `readFiles_` links the two sides: workers note in it what they read, and folder removals and
 * rescans are worked out from it.
 */
#include "services/watch/file_watcher.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <thread>

#include "services/config/config.h"
#include "services/io/write_all.h"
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

// The line on standard error for a scan that stands in for lost events or
// finds directories it cannot watch; nothing when there is neither.
std::string treeScanNotice(const TreeScan& scan, std::size_t queued) {
  std::string what;
  if (!scan.lostEvents.empty()) what = "events were lost (" + scan.lostEvents + ")";
  if (!scan.unwatched.empty()) {
    if (!what.empty()) what += " and ";
    what += "cannot watch " + scan.unwatched.front();
    if (scan.unwatched.size() > 1) what += " (and " + std::to_string(scan.unwatched.size() - 1) + " more directories)";
  }
  if (what.empty()) return {};
  std::string line = "corvane: file watch: " + what;
  if (!scan.first) line += "; rescanned the tree and queued " + std::to_string(queued) + " changed files";
  if (!scan.unwatched.empty()) line += "; later changes there are not seen";
  return line + "\n";
}

}  // namespace

bool isVhdlPath(std::string_view relativePath) {
  // Compiled once, on the first call, and reused by later ones.
  static const std::array<GlobPattern, 4> kPatterns = {
      GlobPattern::compile("**/*.vhd"), GlobPattern::compile("**/*.VHD"), GlobPattern::compile("**/*.vhdl"),
      GlobPattern::compile("**/*.VHDL")};
  for (const GlobPattern& pattern : kPatterns) {
    if (pattern.matches(relativePath)) return true;
  }
  return false;
}

FileWatcher::FileWatcher(const std::string& root, SourceKeys keys, std::vector<LibraryPatterns> libraries,
                         FileTaskHandler handler, int workers, ConfigurationChanged configurationChanged)
    : root_(root),
      keys_(std::move(keys)),
      libraries_(std::move(libraries)),
      handler_(std::move(handler)),
      configurationChanged_(std::move(configurationChanged)),
      queue_(workers) {
  // The first scan reaches `handleTreeScan` before this call returns, while `watch_` is still
  // null, so the callbacks may rely only on the members declared before it.
  watch_ = std::make_unique<RecursiveWatch>(
      root,
      [this](const WatchEvent& event) {
        // Unknown changes are only logged; they pass whatever their path. A folder's removal, or a
        // link's (to a folder, maybe), takes its files along.
        return event.kind == WatchEvent::Kind::Unknown || event.kind == WatchEvent::Kind::Removed ||
               isVhdlPath(event.relativePath) || isConfigurationWrite(event);
      },
      [this](const WatchEvent& event) { handleWatchEvent(event); }, [this](TreeScan& scan) { handleTreeScan(scan); });
}

FileWatcher::~FileWatcher() {
  // Joins the reader thread first, so that no further event can start a worker while the count
  // below is awaited.
  watch_.reset();
  std::unique_lock lock(workersMutex_);
  workersDone_.wait(lock, [this] { return liveWorkers_ == 0; });
}

// The whole relative path is compared, so a file of the same name in a subfolder does not count.
// Without a callback nothing does.
bool FileWatcher::isConfigurationWrite(const WatchEvent& event) const {
  return configurationChanged_ && event.relativePath == kConfigFileName &&
         (event.kind == WatchEvent::Kind::Added || event.kind == WatchEvent::Kind::Modified);
}

void FileWatcher::handleWatchEvent(const WatchEvent& event) {
  if (isConfigurationWrite(event)) configurationChanged_();
  if (event.kind == WatchEvent::Kind::Removed) {
    // The list is a copy, so workers may change the table during the loop; for a plain file it is
    // empty.
    for (const std::string& path : readFiles_.below(event.path)) dispatchFileEvent(path, FileEvent::FileRemoved, event.time);
  }
  // A removed folder has done its part above and ends here unless its own name looks like a VHDL
  // file.
  if (event.kind != WatchEvent::Kind::Unknown && !isVhdlPath(event.relativePath)) return;
  logMessage(kFsAccessLoggerName, Priority::DEBUG, watchEventText(event));
  if (auto fileEvent = fileEventOf(event.kind)) dispatchFileEvent(event.path, *fileEvent, event.time);
}

void FileWatcher::handleTreeScan(TreeScan& scan) {
  std::size_t queued = 0;
  if (scan.first) {
    std::map<std::string, std::string> linkedKeys;
    // Resolved while the links still exist, so that a later removal finds the key the file was
    // held under.
    for (const std::string& path : scan.throughLinks) linkedKeys.emplace(path, keys_.keyOf(path));
    // The first scan only sets the baseline and queues nothing.
    readFiles_.reset(std::move(scan.files), std::move(linkedKeys));
  } else {
    // The table is not changed here: `beforeRead` updates each entry when a worker takes its task.
    auto changes = readFiles_.differences(scan.files);
    for (const auto& [path, event] : changes) dispatchFileEvent(path, event, scan.time);
    queued = changes.size();
  }
  std::string notice = treeScanNotice(scan, queued);
  if (!notice.empty()) (void)writeAll(STDERR_FILENO, notice);
}

void FileWatcher::dispatchFileEvent(const std::string& path, FileEvent event, EventTime time) {
  if (queue_.queueTask(path, event, time)) startWorker();
}

void FileWatcher::startWorker() {
  {
    std::lock_guard lock(workersMutex_);
    // Counted before the thread starts, so the destructor cannot see zero between the start and
    // the worker's first step.
    ++liveWorkers_;
  }
  auto body = [this] {
    runParseWorker();
    std::lock_guard lock(workersMutex_);
    // Notified with the mutex held: the destructor cannot leave its wait, and destroy the
    // condition variable, before this call has finished.
    if (--liveWorkers_ == 0) workersDone_.notify_all();
  };
  try {
    std::thread(body).detach();
  } catch (const std::system_error& e) {
    // Without a thread the work is still done, on the event thread.
    logMessage(kFsAccessLoggerName, Priority::ERROR, std::string("Could not start a worker: ") + e.what());
    // The count raised above still stands, and `body` lowers it as a thread would.
    body();
  }
}

std::string_view FileWatcher::relativeToRoot(const std::string& path) const {
  // With root "/p", "/p/a.vhd" gives "a.vhd", while "/pq/a.vhd" fails on the slash test. The
  // length test comes first and keeps the index in range. The view points into `path` and must not
  // outlive it.
  if (path.size() <= root_.size() + 1 || !path.starts_with(root_) || path[root_.size()] != '/') return {};
  return std::string_view(path).substr(root_.size() + 1);
}

std::optional<std::string> FileWatcher::libraryOf(const std::string& key, const std::string& path) const {
  if (auto library = libraryOfFile(key, libraries_)) return library;
  std::string_view relative = relativeToRoot(path);
  // When the key is the relative path, a second lookup would only repeat the first.
  if (relative.empty() || relative == key) return std::nullopt;
  return libraryOfFile(std::string(relative), libraries_);
}

void FileWatcher::handleTask(const std::string& path, FileEvent queued) {
  // A file reached through a link keeps the key it was read under once the link has gone.
  std::optional<std::string> heldKey = readFiles_.keyOf(path);
  std::string key = queued == FileEvent::FileRemoved && heldKey ? *heldKey : keys_.keyOf(path);
  auto library = libraryOf(key, path);
  // Noted only where the path alone does not tell it.
  std::string noted = key == relativeToRoot(path) ? std::string() : key;
  try {
    // Called even for a file without a library, so that the table follows the disk and a rescan
    // does not list the file again.
    FileEvent event = readFiles_.beforeRead(path, queued, noted);
    if (library) handler_(*library, key, event);
  } catch (const std::exception&) {
    // A file removed between the look and the read (its folder renamed away meanwhile) is gone,
    // not a failure: its removal is applied now, as the event that follows would.
    std::error_code missing;
    // The path itself is looked at, not a link's target: a link still in place whose target has
    // gone rethrows. So does a look that fails for another reason, since its type is not
    // `not_found`.
    if (queued == FileEvent::FileRemoved || std::filesystem::symlink_status(path, missing).type() !=
                                                std::filesystem::file_type::not_found)
      throw;
    FileEvent removed = readFiles_.beforeRead(path, FileEvent::FileRemoved);
    if (library) handler_(*library, key, removed);
  }
}

// Each task taken is given back with `putTask`, whether it failed or not. An exception leaving a
// worker thread would end the process, hence the catch of everything.
void FileWatcher::runParseWorker() {
  while (auto task = queue_.getTaskOrRetire()) {
    try {
      handleTask(task->path, task->event);
    } catch (const std::exception& e) {
      logMessage(kFsAccessLoggerName, Priority::ERROR, "Failed to handle " + task->path + ": " + e.what());
    } catch (...) {
      logMessage(kFsAccessLoggerName, Priority::ERROR, "Failed to handle " + task->path);
    }
    queue_.putTask(task->path);
  }
}

}  // namespace corvane::services

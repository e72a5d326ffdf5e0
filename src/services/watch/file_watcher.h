#pragma once

// The file watcher of the servers: changes to VHDL files below a root become
// tasks of a TaskQueue; worker threads, never more than the processor cores,
// find each file's library and hand (library, key, event) to a handler, which
// re-parses the file and updates the index and the scope tables.
//
// The index follows the folders too: a folder that appears brings its VHDL
// files in as added (the watch reports what it holds), and so does a link to
// a folder; one that disappears, or a link that goes, takes every file read
// below it out as removed, under the key it was read under. Where the kernel lost
// events, the tree is scanned again, every file whose size or modification
// time differs from what was read is queued, and one line on standard error
// says so.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/project/library_patterns.h"
#include "services/project/source_key.h"
#include "services/watch/read_files.h"
#include "services/watch/recursive_watch.h"
#include "services/watch/task_queue.h"

namespace corvane::services {

// Called on a worker thread for a file of a configured library. A failure it
// throws is logged on "fs-access" at ERROR and the worker goes on.
using FileTaskHandler = std::function<void(const std::string& library, const std::string& key, FileEvent event)>;

// Called on the watch's reader thread when the configuration file at the root is written or
// put there; it must not block for long.
using ConfigurationChanged = std::function<void()>;

// Whether a path (below the watched root) names a VHDL file: "**/*.vhd",
// "**/*.VHD", "**/*.vhdl" or "**/*.VHDL", hidden names excluded.
bool isVhdlPath(std::string_view relativePath);

class FileWatcher {
 public:
  // Starts watching at once; throws IoError when the root cannot be watched.
  FileWatcher(const std::string& root, SourceKeys keys, std::vector<LibraryPatterns> libraries,
              FileTaskHandler handler, int workers, ConfigurationChanged configurationChanged = {});
  // Stops the watch, then waits for the running workers to finish.
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

 private:
  // Whether the event writes the configuration file at the root, which someone wants to know of.
  bool isConfigurationWrite(const WatchEvent& event) const;
  void handleWatchEvent(const WatchEvent& event);
  void handleTreeScan(TreeScan& scan);
  void dispatchFileEvent(const std::string& path, FileEvent event, EventTime time);
  // The path below the root, or "" for a path elsewhere.
  std::string_view relativeToRoot(const std::string& path) const;
  // The library of a file: by its key, else (found through a link) by its path below the root.
  std::optional<std::string> libraryOf(const std::string& key, const std::string& path) const;
  void runParseWorker();
  // Reads the file of one queued event into the handler.
  void handleTask(const std::string& path, FileEvent queued);
  void startWorker();

  std::string root_;
  SourceKeys keys_;
  std::vector<LibraryPatterns> libraries_;
  FileTaskHandler handler_;
  ConfigurationChanged configurationChanged_;
  TaskQueue queue_;
  ReadFiles readFiles_;
  std::mutex workersMutex_;
  std::condition_variable workersDone_;
  int liveWorkers_ = 0;
  std::unique_ptr<RecursiveWatch> watch_;  // last: it starts delivering events as soon as it exists
};

}  // namespace corvane::services

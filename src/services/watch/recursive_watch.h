#pragma once

// Recursive watching of a directory tree with Linux inotify.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "services/watch/file_event.h"

namespace corvane::services {

struct WatchEvent {
  enum class Kind { Added, Modified, Removed, Unknown };

  Kind kind = Kind::Unknown;
  std::string path;          // the root as given, "/", the path below it
  std::string relativePath;  // the path below the root
  EventTime time = 0;        // grows with every event read
  std::chrono::system_clock::time_point observed;
  bool isDirectory = false;
  std::string description;   // what happened, for Unknown
};

// `Added "src/a.vhd" 2024-05-01 10:20:30.25 UTC False`: the kind, the quoted
// path, the observation time and the directory flag (the description
// instead, quoted, for an unknown change).
std::string watchEventText(const WatchEvent& event);

// Watches every directory below a root, except those whose names start with
// "." and those reached through symbolic links, and reports changes on its
// own reader thread, in the order inotify delivers them: creation and moving
// in as Added, writes as Modified, deletion and moving out as Removed. A new
// directory is watched at once, and what it already holds is reported as
// Added. Events the filter refuses are dropped; the action must not block for long.
class RecursiveWatch {
 public:
  using Filter = std::function<bool(const WatchEvent&)>;
  using Action = std::function<void(const WatchEvent&)>;

  // Throws IoError when the root cannot be watched.
  RecursiveWatch(std::string root, Filter filter, Action action);
  ~RecursiveWatch();
  RecursiveWatch(const RecursiveWatch&) = delete;
  RecursiveWatch& operator=(const RecursiveWatch&) = delete;

 private:
  void readLoop();
  void handle(int wd, std::uint32_t mask, const std::string& name);
  // Watches a directory and everything below it; reports what it finds as Added when asked.
  void watchTree(const std::string& relativeDirectory, bool reportContents);
  void unwatchTree(const std::string& relativeDirectory);
  void emit(WatchEvent::Kind kind, const std::string& relativePath, bool isDirectory, std::string description = {});

  std::string root_;
  Filter filter_;
  Action action_;
  int inotify_ = -1;
  int stop_ = -1;
  std::map<int, std::string> directories_;  // watch descriptor -> path below the root ("" for the root)
  EventTime sequence_ = 0;
  std::thread reader_;
};

}  // namespace corvane::services

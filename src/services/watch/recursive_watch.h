#pragma once

// Recursive watching of a directory tree with Linux inotify.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "services/watch/file_event.h"
#include "services/watch/file_stamp.h"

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

// A walk of the whole tree: every file the filter accepts (as an addition),
// with its stamp. The first is made before any event is reported; a later one
// stands in for events that were lost.
struct TreeScan {
  std::map<std::string, FileStamp> files;  // keyed by path as events report it
  std::set<std::string> throughLinks;      // those of `files` found through a link to a directory
  EventTime time = 0;                      // later than every event reported before the scan
  bool first = false;
  std::string lostEvents;                  // why events were lost ("" when none were)
  // Directories that could not be watched ("path: reason"), from the walk or the events before it.
  std::vector<std::string> unwatched;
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
// Added; so is what a new link to a directory leads to (each directory once),
// under the link's path, though nothing there is watched. Walks of the tree
// list the directories behind links alike. Events the filter refuses are
// dropped; the action must not block for long.
//
// Where events may have been missed, the tree is walked again and the scan
// action told what it holds: when the kernel's event queue overflowed, and
// when a directory could not be watched (the per-user limit of watches, for
// one), after the event that found it. The walk also sets the watches anew.
class RecursiveWatch {
 public:
  using Filter = std::function<bool(const WatchEvent&)>;
  using Action = std::function<void(const WatchEvent&)>;
  using ScanAction = std::function<void(TreeScan&)>;

  // Walks the tree and hands the first scan to `scanAction` before it
  // returns; events follow on the reader thread. Throws IoError when the root
  // cannot be watched.
  RecursiveWatch(std::string root, Filter filter, Action action, ScanAction scanAction);
  ~RecursiveWatch();
  RecursiveWatch(const RecursiveWatch&) = delete;
  RecursiveWatch& operator=(const RecursiveWatch&) = delete;

 private:
  void readLoop();
  void handle(int wd, std::uint32_t mask, const std::string& name);
  // Watches a directory and everything below it; reports what it finds as
  // Added when asked, and puts the files the filter accepts into `scan`.
  void watchTree(const std::string& relativeDirectory, bool reportContents, TreeScan* scan = nullptr,
                 std::set<int>* watched = nullptr, bool throughLink = false);
  void unwatchTree(const std::string& relativeDirectory);
  // The watch descriptor, or -1; a failure other than the directory having gone is kept in `unwatched_`.
  int addWatch(const std::string& relativeDirectory);
  // Walks the whole tree again, drops the watches of directories it no longer finds and hands the scan on.
  void rescan(std::string lostEvents);
  std::string pathOf(const std::string& relativePath) const;
  void emit(WatchEvent::Kind kind, const std::string& relativePath, bool isDirectory, std::string description = {});

  std::string root_;
  Filter filter_;
  Action action_;
  ScanAction scanAction_;
  int inotify_ = -1;
  int stop_ = -1;
  std::map<int, std::string> directories_;  // watch descriptor -> path below the root ("" for the root)
  std::vector<std::string> unwatched_;      // not yet reported
  EventTime sequence_ = 0;
  std::thread reader_;
};

}  // namespace corvane::services

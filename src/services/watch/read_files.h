#pragma once

// The files the watcher has read, each with the stamp it had just before the
// read: what a folder that disappears takes with it, and what a rescan of the
// tree compares the disk with. Safe to use from several threads.

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/watch/file_event.h"
#include "services/watch/file_stamp.h"

namespace corvane::services {

class ReadFiles {
 public:
  // Replaces what is held (the files found before anything was read).
  void reset(std::map<std::string, FileStamp> files);

  // Called before a task's file is read: notes the file as it is now and
  // gives the event to act on, a removal for a file that is no longer there.
  FileEvent beforeRead(const std::string& path, FileEvent event);

  // Every file held below a directory.
  std::vector<std::string> below(const std::string& directoryPath) const;

  // What changed between the files held and those on disk, path order: files
  // only on disk are added, files only held are removed, files whose stamps
  // differ are modified.
  std::vector<std::pair<std::string, FileEvent>> differences(const std::map<std::string, FileStamp>& onDisk) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, FileStamp> files_;
};

}  // namespace corvane::services

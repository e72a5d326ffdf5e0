#pragma once

// The files the watcher has read, each with the stamp it had just before the
// read and the key it was read under: what a folder that disappears takes
// with it, and what a rescan of the tree compares the disk with. Safe to use
// from several threads.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/watch/file_event.h"
#include "services/watch/file_stamp.h"

namespace corvane::services {

class ReadFiles {
 public:
  // Replaces what is held (the files found before anything was read), with
  // the keys of those whose key cannot be told from the path alone (found
  // through a link to a directory).
  void reset(std::map<std::string, FileStamp> files, std::map<std::string, std::string> keys = {});

  // Called before a task's file is read: notes the file as it is now, under
  // `key`, and gives the event to act on, a removal for a file that is no
  // longer there.
  FileEvent beforeRead(const std::string& path, FileEvent event, const std::string& key = {});

  // The key the file at `path` was last held under, if one was noted.
  std::optional<std::string> keyOf(const std::string& path) const;

  // Every file held below a directory.
  std::vector<std::string> below(const std::string& directoryPath) const;

  // What changed between the files held and those on disk, path order: files
  // only on disk are added, files only held are removed, files whose stamps
  // differ are modified.
  std::vector<std::pair<std::string, FileEvent>> differences(const std::map<std::string, FileStamp>& onDisk) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, FileStamp> files_;
  std::map<std::string, std::string> keys_;  // of the files held whose key was noted
};

}  // namespace corvane::services

/*
 * Keeps the stamps and noted keys of the files held in two maps under one mutex. `reset` sets the
 * baseline, `beforeRead` updates single entries as tasks run, and the queries return copies, so
 * callers may change the table while they go through a result.
 */
#include "services/watch/read_files.h"

namespace corvane::services {

void ReadFiles::reset(std::map<std::string, FileStamp> files, std::map<std::string, std::string> keys) {
  std::lock_guard lock(mutex_);
  files_ = std::move(files);
  keys_ = std::move(keys);
}

FileEvent ReadFiles::beforeRead(const std::string& path, FileEvent event, const std::string& key) {
  // Looked at before the read: a change after it shows as a later stamp.
  FileOnDisk file = event == FileEvent::FileRemoved ? FileOnDisk{} : lookAtFile(path);
  std::lock_guard lock(mutex_);
  if (file.state == FileOnDisk::State::Regular) {
    files_.insert_or_assign(path, file.stamp);
    if (!key.empty()) keys_.insert_or_assign(path, key);
    return event;
  }
  // A path that has become a directory, say, is dropped here too, but its event stays as it was
  // and the handler decides what to do.
  files_.erase(path);
  keys_.erase(path);
  return file.state == FileOnDisk::State::Missing ? FileEvent::FileRemoved : event;
}

std::optional<std::string> ReadFiles::keyOf(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = keys_.find(path);
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> ReadFiles::below(const std::string& directoryPath) const {
  // The slash keeps neighbours out: below "a/b" lies "a/b/x.vhd" but not "a/bc.vhd". Sorted order
  // puts the matches side by side, so the loop can stop at the first other path.
  std::string prefix = directoryPath + "/";
  std::vector<std::string> paths;
  std::lock_guard lock(mutex_);
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it)
    paths.push_back(it->first);
  return paths;
}

std::vector<std::pair<std::string, FileEvent>> ReadFiles::differences(
    const std::map<std::string, FileStamp>& onDisk) const {
  std::vector<std::pair<std::string, FileEvent>> changes;
  std::lock_guard lock(mutex_);
  auto held = files_.begin();
  auto disk = onDisk.begin();
  // One walk over two sorted maps: with a and b held, b and c on disk, a is removed, b has its
  // stamps compared and c is added.
  while (held != files_.end() || disk != onDisk.end()) {
    if (disk == onDisk.end() || (held != files_.end() && held->first < disk->first)) {
      changes.emplace_back(held->first, FileEvent::FileRemoved);
      ++held;
    } else if (held == files_.end() || disk->first < held->first) {
      changes.emplace_back(disk->first, FileEvent::FileAdded);
      ++disk;
    } else {
      if (held->second != disk->second) changes.emplace_back(disk->first, FileEvent::FileModified);
      ++held;
      ++disk;
    }
  }
  return changes;
}

}  // namespace corvane::services

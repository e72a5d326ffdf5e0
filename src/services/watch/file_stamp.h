#pragma once

// What the watcher remembers of a file it has read: its size and modification
// time. A file whose stamp differs from the remembered one has changed since.

#include <cstdint>
#include <string>

namespace corvane::services {

struct FileStamp {
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // nanoseconds since the epoch

  bool operator==(const FileStamp&) const = default;
};

// A file as a stat of its path (links followed) finds it.
struct FileOnDisk {
  enum class State { Regular, Missing, Other };  // Other: a directory, a device, no permission, ...
  State state = State::Missing;
  FileStamp stamp;  // for a regular file
};

FileOnDisk lookAtFile(const std::string& path);

// The same for an entry of an open directory.
FileOnDisk lookAtFileIn(int directoryFd, const char* name);

}  // namespace corvane::services

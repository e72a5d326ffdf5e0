#pragma once

// Which file a status describes, and the folder a path names its file in: what the replacement
// of a file and its locked temporary both check before they touch a path.

#include <sys/stat.h>

#include <string>

namespace corvane::services {

// Two statuses with the same identity are of the same file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// The folder of `path`: "." for a bare name, "/" for a file at the root.
inline std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace corvane::services

#include "services/io/enclosing_directories.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::services {

namespace {

// More levels than any path can have: a guard, never reached on a sound file system.
constexpr int kMostLevels = 1 << 14;

}  // namespace

std::set<DirectoryId> enclosingDirectories(const std::string& directory) {
  std::set<DirectoryId> found;
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (int level = 0; fd >= 0 && level < kMostLevels; ++level) {
    struct stat status {};
    // "/" is its own parent: the walk up ends where a directory is met again.
    if (::fstat(fd, &status) != 0 || !found.insert({status.st_dev, status.st_ino}).second) break;
    int parent = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = parent;
  }
  if (fd >= 0) ::close(fd);
  return found;
}

}  // namespace corvane::services

/*
 * Both lookups follow links and pass the outcome of their stat to one function, which sorts it
 * into states and fills the stamp only for a regular file.
 */
#include "services/watch/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace corvane::services {
namespace {

// Reads `errno`, so it must run right after the stat, before any call that could change it.
FileOnDisk fromStat(int result, const struct stat& status) {
  FileOnDisk file;
  if (result != 0) {
    // ENOTDIR counts as missing too: a parent in the path is no longer a directory.
    file.state = errno == ENOENT || errno == ENOTDIR ? FileOnDisk::State::Missing : FileOnDisk::State::Other;
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    file.state = FileOnDisk::State::Other;
    return file;
  }
  file.state = FileOnDisk::State::Regular;
  file.stamp.size = static_cast<std::int64_t>(status.st_size);
  file.stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  return file;
}

}  // namespace

FileOnDisk lookAtFile(const std::string& path) {
  struct stat status {};
  int result = ::stat(path.c_str(), &status);
  return fromStat(result, status);
}

FileOnDisk lookAtFileIn(int directoryFd, const char* name) {
  struct stat status {};
  int result = ::fstatat(directoryFd, name, &status, 0);
  return fromStat(result, status);
}

}  // namespace corvane::services

#include "services/io/locked_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "services/io/file_identity.h"
#include "services/io/io_error.h"

namespace corvane::services {

namespace {

// A temporary found by a run cleaning up between the creation of another's and its lock is taken
// for abandoned and removed; the writer then makes another, a few times at most.
constexpr int kCreationAttempts = 8;
constexpr std::size_t kUniqueLetters = 6;

std::string temporaryPrefix(const std::string& target) { return "." + target.substr(target.rfind('/') + 1) + "."; }

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kUniqueLetters || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Whether `name` in `directory` (open as `dirFd`) still names the file open as `fd`.
bool stillNames(int dirFd, const char* name, int fd) {
  struct stat there {}, open {};
  return ::fstatat(dirFd, name, &there, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         identityOf(there) == identityOf(open);
}

}  // namespace

void removeAbandonedTemporaries(const std::string& target) {
  const std::string prefix = temporaryPrefix(target);
  DIR* dir = ::opendir(directoryOf(target).c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name, prefix)) continue;
    int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status {};
    // The lock goes with its writer's process, however it ended.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        stillNames(dirFd, entry->d_name, fd))
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

LockedTemporary::LockedTemporary(const std::string& path, const std::string& target) {
  removeAbandonedTemporaries(target);
  const std::string pattern = directoryOf(target) + "/" + temporaryPrefix(target) + std::string(kUniqueLetters, 'X');
  for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
    std::string name = pattern;
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw IoError(path, "openFile", errno);
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      int error = errno;
      ::close(fd);
      ::unlink(name.c_str());
      throw IoError(path, "openFile", error);
    }
    if (stillNames(AT_FDCWD, name.c_str(), fd)) {
      fd_ = fd;
      name_ = std::move(name);
      return;
    }
    ::close(fd);  // removed by a run cleaning up before it was locked
  }
  throw IoError(path, "openFile", EEXIST);
}

LockedTemporary::~LockedTemporary() {
  // Removed while still locked, so that no run cleaning up takes a newer file of the same name for it.
  if (!name_.empty()) ::unlink(name_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace corvane::services

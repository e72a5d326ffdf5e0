#include "services/io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "services/io/io_error.h"
#include "services/io/write_all.h"

namespace corvane::services {

namespace {

// The file that is to be replaced: the path, or the file a symbolic link at the path names.
std::string resolvedTarget(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
  return real ? std::string(real.get()) : path;
}

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t modeFor(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void replaceFile(const std::string& path, std::string_view text) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  std::string target = resolvedTarget(path);
  std::string name = target.substr(target.rfind('/') + 1);
  std::string temporary = directoryOf(target) + "/." + name + ".XXXXXX";
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw IoError(path, "openFile", errno);

  auto fail = [&](const char* operation) {
    int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    throw IoError(path, operation, error);
  };
  if (::fchmod(fd, modeFor(target)) != 0) fail("setFileMode");
  if (int error = writeAll(fd, text); error != 0) {
    errno = error;
    fail("hPutStr");
  }
  if (::fsync(fd) != 0) fail("hPutStr");
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    throw IoError(path, "hClose", error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    throw IoError(path, "renameFile", error);
  }
}

}  // namespace corvane::services

#include "services/io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "services/io/io_error.h"
#include "services/io/write_all.h"

namespace corvane::services {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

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

FileReplacement::FileReplacement(const std::string& path) : path_(path) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  target_ = resolvedTarget(path);
  temporary_ = directoryOf(target_) + "/." + target_.substr(target_.rfind('/') + 1) + ".XXXXXX";
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) throw IoError(path, "openFile", errno);
  if (::fchmod(fd_, modeFor(target_)) != 0) {
    int error = errno;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    throw IoError(path, "setFileMode", error);
  }
  buffer_.reserve(kBufferSize);
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferSize) flush();
  if (bytes.size() >= kBufferSize) {
    if (int error = writeAll(fd_, bytes); error != 0) fail("hPutStr", error);
    return;
  }
  buffer_ += bytes;
}

void FileReplacement::flush() {
  if (int error = writeAll(fd_, buffer_); error != 0) fail("hPutStr", error);
  buffer_.clear();
}

void FileReplacement::commit() {
  flush();
  if (::fsync(fd_) != 0) fail("hPutStr", errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary_.c_str());
    throw IoError(path_, "hClose", error);
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary_.c_str());
    throw IoError(path_, "renameFile", error);
  }
}

void FileReplacement::fail(const char* operation, int error) {
  // The destructor removes the temporary file.
  throw IoError(path_, operation, error);
}

void replaceFile(const std::string& path, std::string_view text) {
  FileReplacement replacement(path);
  replacement.write(text);
  replacement.commit();
}

}  // namespace corvane::services

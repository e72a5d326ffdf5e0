#include "services/io/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/io/write_all.h"

namespace corvane::services {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// Enough of a first line to tell a tags file from anything else.
constexpr std::size_t kFirstLineLimit = 4096;

// The first line of the regular file `checked` describes, without its line feed (at most
// kFirstLineLimit bytes).
std::string firstLineOf(const std::string& path, const struct stat& checked) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw IoError(path, "openFile", errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || identityOf(status) != identityOf(checked)) {
    ::close(fd);
    throw ReplacedFileChanged(path);
  }
  std::string text(kFirstLineLimit, '\0');
  std::size_t used = 0;
  while (used < text.size()) {
    ssize_t n = ::read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<std::size_t>(n);
    if (text.find('\n') < used) break;
  }
  ::close(fd);
  text.resize(used);
  return text.substr(0, text.find('\n'));
}

std::string resolvedPath(const std::string& path) {
  std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
  return real ? std::string(real.get()) : path;
}

}  // namespace

OverwriteRefused::OverwriteRefused(const std::string& path, std::string_view kindOfFile)
    : std::runtime_error(path + ": not overwritten: the file is not " + std::string(kindOfFile)) {}

OutputNotRegular::OutputNotRegular(const std::string& path, std::string_view kind)
    : std::runtime_error(path + ": not written, not a regular file (" + std::string(kind) + ")") {}

OutputFile::OutputFile(const std::string& path, const OverwriteCheck& check) : path_(path) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  // What the path names, its links followed by the system once; opening it for nothing more than
  // its status has no effect on a device or FIFO, which are refused: a FIFO without a reader would
  // hold the command for ever.
  int probe = ::open(path.c_str(), O_PATH | O_CLOEXEC);
  if (probe < 0) {
    if (errno != ENOENT) throw IoError(path, "openFile", errno);
    // Missing, or a dangling link: a new file, where the link leads.
    replacement_.emplace(path, replacedFileOf(path), nullptr);
    return;
  }
  struct stat status {};
  int statusError = ::fstat(probe, &status) == 0 ? 0 : errno;
  ::close(probe);
  if (statusError != 0) throw IoError(path, "openFile", statusError);
  if (!S_ISREG(status.st_mode)) throw OutputNotRegular(path, kindOfMode(status.st_mode));
  if (S_ISREG(status.st_mode) && status.st_size > 0 && !check.acceptsFirstLine(firstLineOf(path, status)))
    throw OverwriteRefused(path, check.kindOfFile);
  if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
    std::string target = resolvedPath(path);
    struct stat there {};
    if (::lstat(target.c_str(), &there) != 0 || identityOf(there) != identityOf(status)) throw ReplacedFileChanged(path);
    replacement_.emplace(path, std::move(target), &status);
    return;
  }
  openInPlace(status);
}

// A file with other hard links is written in place, so that every name keeps it; it is emptied
// only once it is known to be the one checked.
void OutputFile::openInPlace(const struct stat& checked) {
  int fd;
  do {
    fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw IoError(path_, "openFile", errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || identityOf(status) != identityOf(checked)) {
    ::close(fd);
    throw ReplacedFileChanged(path_);
  }
  if (::ftruncate(fd, 0) != 0) {
    int error = errno;
    ::close(fd);
    throw IoError(path_, "openFile", error);
  }
  fd_ = fd;
  buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::reserve(std::uint64_t bytes) {
  if (replacement_) replacement_->reserve(bytes);
}

void OutputFile::write(std::string_view bytes) {
  if (replacement_) {
    replacement_->write(bytes);
    return;
  }
  if (buffer_.size() + bytes.size() > kBufferSize) flush();
  if (bytes.size() >= kBufferSize) {
    if (int error = writeAll(fd_, bytes); error != 0) throw IoError(path_, "hPutStr", error);
    return;
  }
  buffer_ += bytes;
}

void OutputFile::flush() {
  if (int error = writeAll(fd_, buffer_); error != 0) throw IoError(path_, "hPutStr", error);
  buffer_.clear();
}

void OutputFile::commit() {
  if (replacement_) {
    replacement_->commit();
    return;
  }
  flush();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IoError(path_, "hClose", errno);
}

}  // namespace corvane::services

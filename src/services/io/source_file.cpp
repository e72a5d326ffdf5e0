/*
 * Opens a path once and decides from the open descriptor's own status whether it is a regular
 * file, so the file checked is the file read. Something else comes back as a NotASource value with
 * its kind and an errno, while a regular file that cannot be opened, or a name that is not there,
 * throws IoError. Reading and sizing both go through openSourceFile, whose SourceFile owns the
 * descriptor and closes it when destroyed.
 */
#include "services/io/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "services/io/io_error.h"
#include "services/io/read_to_end.h"

namespace corvane::services {
namespace {

constexpr const char* kOperation = "openBinaryFile";

NotASource notASource(unsigned mode, int openError = 0) {
  // A directory gives EISDIR whatever the open said; otherwise the open's error is kept, and a
  // FIFO that opened without one gives ENODEV.
  int error = S_ISDIR(mode) ? EISDIR : openError != 0 ? openError : ENODEV;
  return {kindOfMode(mode), error};
}

// What an open that failed with `error` met: something other than a regular file, or nothing
// (a regular file that cannot be opened, a path that names nothing), which throws.
NotASource refusedOpen(const std::string& path, const std::string& shownAs, int error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) return notASource(status.st_mode, error);
  } else if (std::optional<std::string_view> kind = kindOfBrokenPath(path, errno)) {
    return {*kind, error};
  }
  throw IoError(shownAs, kOperation, error);
}

}  // namespace

std::string_view kindOfMode(unsigned mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

std::optional<std::string_view> kindOfBrokenPath(const std::string& path, int statError) {
  // A loop is known from the error alone; after another failure, only a link that lstat still
  // finds counts as dangling, so a plain missing name gives nullopt.
  if (statError == ELOOP) return "a link loop";
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return "a dangling link";
  return std::nullopt;
}

std::string skippedEntryText(std::string_view path, std::string_view kind) {
  std::string text(path);
  text += ": skipped, not a regular file (";
  text += kind;
  text += ")";
  return text;
}

SourceFile::SourceFile(int fd, std::int64_t size, std::string shownAs)
    : fd_(fd), size_(size), shownAs_(std::move(shownAs)) {}

SourceFile::~SourceFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The moved-from object is left with -1, so the descriptor is closed once, by its new owner.
SourceFile::SourceFile(SourceFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), shownAs_(std::move(other.shownAs_)) {}

std::string SourceFile::readAll() {
  std::string bytes;
  // The size is only a first guess: reading goes on to end of file, so a file that grew since the
  // open is read whole.
  if (int error = appendFileBytes(fd_, bytes, size_ > 0 ? static_cast<std::size_t>(size_) : 0))
    throw IoError(shownAs_, kOperation, error);
  return bytes;
}

std::variant<SourceFile, NotASource> openSourceFile(const std::string& path, const std::string& shownAs) {
  // Without blocking, so that a FIFO cannot hold the open; a regular file's reads never wait.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refusedOpen(path, shownAs, errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // Kept before close, which may set errno itself.
    int error = errno;
    ::close(fd);
    throw IoError(shownAs, kOperation, error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return notASource(status.st_mode);
  }
  return SourceFile(fd, static_cast<std::int64_t>(status.st_size), shownAs);
}

std::variant<std::string, NotASource> readSourceFile(const std::string& path, const std::string& shownAs) {
  auto opened = openSourceFile(path, shownAs);
  if (auto* other = std::get_if<NotASource>(&opened)) return *other;
  return std::get<SourceFile>(opened).readAll();
}

std::variant<std::int64_t, NotASource> sourceFileSizeAt(const std::string& path, const std::string& shownAs) {
  auto opened = openSourceFile(path, shownAs);
  if (auto* other = std::get_if<NotASource>(&opened)) return *other;
  return std::get<SourceFile>(opened).size();
}

}  // namespace corvane::services

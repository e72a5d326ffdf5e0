#include "services/io/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "services/io/io_error.h"
#include "services/io/source_file.h"

namespace corvane::services {

namespace {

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
  // A file with other hard links keeps them: the new contents are copied over it once they are
  // whole beside it.
  std::string target = resolvedPath(path);
  struct stat there {};
  if (::lstat(target.c_str(), &there) != 0 || identityOf(there) != identityOf(status)) throw ReplacedFileChanged(path);
  replacement_.emplace(path, std::move(target), &status,
                       status.st_nlink == 1 ? FileReplacement::Placing::Rename : FileReplacement::Placing::CopyOver);
}

void OutputFile::reserve(std::uint64_t bytes) { replacement_->reserve(bytes); }

void OutputFile::write(std::string_view bytes) { replacement_->write(bytes); }

void OutputFile::commit() { replacement_->commit(); }

}  // namespace corvane::services

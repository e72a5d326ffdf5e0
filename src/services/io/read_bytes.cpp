#include "services/io/read_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "services/io/io_error.h"

namespace corvane::services {
namespace {

// Appends everything until end of file, read straight into the string (no copy through a
// buffer), which grows as needed from `expected` + 1 bytes, so that a file of the expected size
// ends without growing; returns 0 or the errno of the failed read.
int appendAll(int fd, std::string& bytes, std::size_t expected) {
  std::size_t used = bytes.size();
  bytes.resize(used + (expected > 0 ? expected + 1 : 65536));
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n > 0) {
      used += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      int error = n == 0 ? 0 : errno;
      bytes.resize(used);
      return error;
    }
  }
}

constexpr const char* kOperation = "openBinaryFile";

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opened without blocking so that a pipe without writer cannot hang the
// open; devices and sockets are refused, since their reads need not end.
int openForReading(const std::string& path, const std::string& shownAs) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw IoError(shownAs, kOperation, errno);
  return fd;
}

// The status of the opened file, refused as a whole-file read refuses it.
struct stat readableStatus(int fd, const std::string& shownAs) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw IoError(shownAs, kOperation, errno);
  if (S_ISDIR(status.st_mode)) throw IoError(shownAs, kOperation, EISDIR);
  if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) throw IoError(shownAs, kOperation, ENODEV);
  return status;
}

}  // namespace

std::int64_t readableFileSize(const std::string& path, const std::string& shownAs) {
  Descriptor fd(openForReading(path, shownAs));
  return static_cast<std::int64_t>(readableStatus(fd.get(), shownAs).st_size);
}

std::string readFileBytes(const std::string& path) { return readFileBytes(path, path); }

std::string readFileBytes(const std::string& path, const std::string& shownAs) {
  Descriptor fd(openForReading(path, shownAs));
  struct stat status = readableStatus(fd.get(), shownAs);
  // Reads of a regular file never wait, so only a pipe needs its reads to block again.
  if (S_ISFIFO(status.st_mode)) {
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) < 0) throw IoError(shownAs, kOperation, errno);
  }
  std::string bytes;
  std::size_t expected = S_ISREG(status.st_mode) && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
  if (int error = appendAll(fd.get(), bytes, expected)) throw IoError(shownAs, kOperation, error);
  return bytes;
}

std::string readDescriptorBytes(int fd, const std::string& name) {
  std::string bytes;
  if (int error = appendAll(fd, bytes, 0)) throw IoError(name, "hGetContents", error);
  return bytes;
}

}  // namespace corvane::services

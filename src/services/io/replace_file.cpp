#include "services/io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "services/io/io_error.h"
#include "services/io/write_all.h"

namespace corvane::services {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Longer chains of links are refused, as the system itself refuses them.
constexpr int kMaxLinkHops = 40;

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string linkText(const std::string& path, off_t size) {
  std::string text(size > 0 ? static_cast<std::size_t>(size) + 1 : 4096, '\0');
  ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

// The status of the file a new one replaces: its mode and owner are kept. A missing file gives
// the mode of a newly created one, and no owner to keep.
struct ReplacedStatus {
  mode_t mode;
  bool existing;
  uid_t owner;
  gid_t group;
};

ReplacedStatus replacedStatus(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    return {static_cast<mode_t>(status.st_mode & 07777), true, status.st_uid, status.st_gid};
  mode_t mask = ::umask(0);
  ::umask(mask);
  return {static_cast<mode_t>(0666 & ~mask), false, 0, 0};
}

// Keeps the old owner where it differs and the process may set it (as root); otherwise the new
// file is the process's own, as any file it creates.
void keepOwner(int fd, const ReplacedStatus& old) {
  struct stat status {};
  if (!old.existing || ::fstat(fd, &status) != 0) return;
  if (status.st_uid != old.owner || status.st_gid != old.group) (void)::fchown(fd, old.owner, old.group);
}

}  // namespace

std::string replacedFileOf(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string link = linkText(current, status.st_size);
    if (link.empty()) return current;
    current = link.front() == '/' ? link : directoryOf(current) + "/" + link;
  }
  throw IoError(path, "openFile", ELOOP);
}

FileReplacement::FileReplacement(const std::string& path)
    : FileReplacement(path, path.empty() || path.back() == '/' ? path : replacedFileOf(path)) {}

FileReplacement::FileReplacement(const std::string& path, std::string target) : path_(path), target_(std::move(target)) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  temporary_ = directoryOf(target_) + "/." + target_.substr(target_.rfind('/') + 1) + ".XXXXXX";
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) throw IoError(path, "openFile", errno);
  ReplacedStatus old = replacedStatus(target_);
  keepOwner(fd_, old);
  if (::fchmod(fd_, old.mode) != 0) {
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

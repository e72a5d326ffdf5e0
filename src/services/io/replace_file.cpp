#include "services/io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// The mode and owner the new file takes: those of the regular file it replaces; for any other,
// the mode of a newly created file and no owner to keep.
struct ReplacedStatus {
  mode_t mode;
  bool existing;
  uid_t owner;
  gid_t group;
};

ReplacedStatus replacedStatus(const struct stat* replaced) {
  if (replaced != nullptr && S_ISREG(replaced->st_mode))
    return {static_cast<mode_t>(replaced->st_mode & 07777), true, replaced->st_uid, replaced->st_gid};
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

// Puts the temporary file at the target only while nothing stands there; false when something
// does. A file system without the atomic rename gets a hard link, which fails the same way.
bool placeAsNew(const std::string& temporary, const std::string& target, const std::string& path) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw IoError(path, "renameFile", errno);
  if (::link(temporary.c_str(), target.c_str()) != 0) {
    if (errno == EEXIST) return false;
    throw IoError(path, "renameFile", errno);
  }
  ::unlink(temporary.c_str());
  return true;
}

}  // namespace

ReplacedFileChanged::ReplacedFileChanged(const std::string& path)
    : std::runtime_error(path + ": not overwritten: the file it names changed while the output was written") {}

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

FileReplacement::FileReplacement(const std::string& path) : path_(path) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  target_ = replacedFileOf(path);
  struct stat status {};
  start(::lstat(target_.c_str(), &status) == 0 ? &status : nullptr);
}

FileReplacement::FileReplacement(const std::string& path, std::string target, const struct stat* replaced)
    : path_(path), target_(std::move(target)) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  start(replaced);
}

void FileReplacement::start(const struct stat* replaced) {
  replacing_ = replaced != nullptr;
  if (replacing_) replaced_ = identityOf(*replaced);
  temporary_ = directoryOf(target_) + "/." + target_.substr(target_.rfind('/') + 1) + ".XXXXXX";
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) throw IoError(path_, "openFile", errno);
  ReplacedStatus old = replacedStatus(replaced);
  keepOwner(fd_, old);
  if (::fchmod(fd_, old.mode) != 0) {
    int error = errno;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    throw IoError(path_, "setFileMode", error);
  }
  buffer_.reserve(kBufferSize);
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

void FileReplacement::reserve(std::uint64_t bytes) {
  // Only a hint: without room reserved the file is written all the same.
  if (bytes > 0) (void)::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes));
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
  // No fsync: the file is made again by running the command, and waiting for the disk took longer
  // than the rest of the write; the rename still shows either the old file or the whole new one.
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary_.c_str());
    throw IoError(path_, "hClose", error);
  }
  try {
    putInPlace();
  } catch (...) {
    ::unlink(temporary_.c_str());
    throw;
  }
}

// Only over the file found when the replacement started, or where there was none: a path
// switched since (a link turned to another file, a file moved there) keeps what it names now.
void FileReplacement::putInPlace() {
  if (!replacing_) {
    if (!placeAsNew(temporary_, target_, path_)) throw ReplacedFileChanged(path_);
    return;
  }
  struct stat status {};
  if (::lstat(target_.c_str(), &status) != 0 || identityOf(status) != replaced_) throw ReplacedFileChanged(path_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throw IoError(path_, "renameFile", errno);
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

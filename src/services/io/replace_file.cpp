#include "services/io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

FileReplacement::FileReplacement(const std::string& path, std::string target, const struct stat* replaced,
                                 Placing placing)
    : path_(path), target_(std::move(target)), placing_(replaced != nullptr ? placing : Placing::Rename) {
  if (path.empty() || path.back() == '/') throw IoError(path, "openFile", path.empty() ? ENOENT : EISDIR);
  start(replaced);
}

void FileReplacement::start(const struct stat* replaced) {
  replacing_ = replaced != nullptr;
  if (replacing_) replaced_ = identityOf(*replaced);
  temporary_.emplace(path_, target_);
  fd_ = temporary_->fd();
  if (placing_ == Placing::Rename) {
    ReplacedStatus old = replacedStatus(replaced);
    keepOwner(fd_, old);
    if (::fchmod(fd_, old.mode) != 0) fail("setFileMode", errno);
  }
  buffer_.reserve(kBufferSize);
}

FileReplacement::~FileReplacement() = default;  // the temporary goes with it, unless it took the place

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
  // Closing a duplicate tells what a file system kept back until the close failed, while the
  // temporary stays open and so locked until it has taken its place.
  try {
    int duplicate = ::dup(fd_);
    if (duplicate < 0 || ::close(duplicate) != 0) fail("hClose", errno);
    if (placing_ == Placing::CopyOver)
      copyOver();
    else
      putInPlace();
  } catch (...) {
    temporary_.reset();  // a commit that failed leaves nothing beside the old file
    throw;
  }
  temporary_.reset();
}

// Only over the file found when the replacement started, or where there was none: a path
// switched since (a link turned to another file, a file moved there) keeps what it names now.
void FileReplacement::putInPlace() {
  const std::string& temporary = temporary_->name();
  if (!replacing_) {
    if (!placeAsNew(temporary, target_, path_)) throw ReplacedFileChanged(path_);
  } else {
    struct stat status {};
    if (::lstat(target_.c_str(), &status) != 0 || identityOf(status) != replaced_) throw ReplacedFileChanged(path_);
    if (::rename(temporary.c_str(), target_.c_str()) != 0) throw IoError(path_, "renameFile", errno);
  }
  temporary_->renamed();
}

namespace {

// A failed step of a copy: the operation and its error number (none: 0).
struct CopyFailure {
  int operation = 0;  // 0: hPutStr, 1: hGetContents
  int error = 0;
};

// Copies `size` bytes of `from` over `to` from the start and cuts `to` there, through `chunk`.
// Only calls that are safe in a process forked from threads.
CopyFailure copyWhole(int from, int to, off_t size, char* chunk, std::size_t chunkSize) {
  for (off_t at = 0; at < size;) {
    ssize_t n = ::pread(from, chunk, chunkSize, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {1, n < 0 ? errno : EIO};
    for (ssize_t done = 0; done < n;) {
      ssize_t put = ::pwrite(to, chunk + done, static_cast<std::size_t>(n - done), at);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return {0, errno};
      done += put;
      at += put;
    }
  }
  if (::ftruncate(to, size) != 0) return {0, errno};
  return {};
}

// copyWhole in a process of its own, outside the command's process group, waited for: a kill of
// the command (SIGKILL too) leaves the copy to end, so that every name of the file shows the old
// text until the new one is whole in it. In this process where none can be forked.
CopyFailure copyWholeApart(int from, int to, off_t size) {
  std::string chunk(kBufferSize, '\0');
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return copyWhole(from, to, size, chunk.data(), chunk.size());
  const pid_t copier = ::fork();
  if (copier < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return copyWhole(from, to, size, chunk.data(), chunk.size());
  }
  if (copier == 0) {
    ::setsid();
    const CopyFailure failure = copyWhole(from, to, size, chunk.data(), chunk.size());
    if (failure.error != 0) (void)!::write(report[1], &failure, sizeof failure);
    ::_exit(failure.error != 0 ? 1 : 0);
  }
  ::close(report[1]);
  if (replaceFileSeam != nullptr) replaceFileSeam();
  int status = 0;
  while (::waitpid(copier, &status, 0) < 0 && errno == EINTR) {
  }
  CopyFailure failure;
  ssize_t got;
  do {
    got = ::read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got != static_cast<ssize_t>(sizeof failure)) failure = {};
  if (failure.error == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failure = {0, EIO};
  return failure;
}

}  // namespace

// The old file is opened only now that the new contents are whole beside it, and written only
// once the room for them is taken in it, where the file system can take room ahead.
void FileReplacement::copyOver() {
  int old;
  do {
    old = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  } while (old < 0 && errno == EINTR);
  if (old < 0) throw IoError(path_, "openFile", errno);
  struct OldFile {
    int fd;
    ~OldFile() { ::close(fd); }
  } closing{old};
  struct stat status {};
  if (::fstat(old, &status) != 0 || identityOf(status) != replaced_) throw ReplacedFileChanged(path_);
  struct stat written {};
  if (::fstat(fd_, &written) != 0) fail("hGetContents", errno);
  const off_t size = written.st_size;
  if (size > 0 && ::fallocate(old, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
    fail("hPutStr", errno);
  const CopyFailure failure = copyWholeApart(fd_, old, size);
  if (failure.error != 0) fail(failure.operation == 1 ? "hGetContents" : "hPutStr", failure.error);
  closing.fd = -1;
  if (::close(old) != 0) fail("hClose", errno);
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

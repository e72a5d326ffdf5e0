#pragma once

// Unix-domain stream sockets of the socket server: the listening socket, the
// peer check of an accepted connection and a plain client connection.

#include <sys/socket.h>

#include <cstddef>
#include <optional>
#include <string>

namespace corvane::app::server {

// The system's most: clients that connect without blocking, many at once, are told to try again
// once the backlog is full.
inline constexpr int kListenBacklog = SOMAXCONN;

// Owns one file descriptor and closes it once.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Creates the socket, binds it to `path` (at most 107 bytes), makes the file
// readable and writable by its owner only, then listens. No client can
// connect before the mode is set, since connections wait for `listen`.
// Throws services::IoError naming the failed step; a socket file that the
// bind created is removed again when a later step fails.
FileDescriptor listenOnUnixSocket(const std::string& path);

// The process at the other end of a connected socket, if it runs as this process's user.
std::optional<int> peerOfSameUser(int fd);

// Bytes that have come on the socket and are not read yet.
std::size_t bytesWaitingToBeRead(int fd);

// Connects to the socket at `path`; throws services::IoError on failure
// (ECONNREFUSED when nothing listens there).
FileDescriptor connectUnixSocket(const std::string& path);

// Writes all of `bytes`, without raising SIGPIPE; throws services::IoError
// naming `name` when the peer has gone or the write times out.
void writeAll(int fd, const std::string& bytes, const std::string& name);

}  // namespace corvane::app::server

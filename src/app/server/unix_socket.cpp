/*
 * Makes, connects and queries Unix-domain stream sockets. Listening and connecting both check the
 * path before they make a socket, then keep it in a FileDescriptor, so that a throw at a later
 * step closes it. Failures there and in sending become services::IoError, while the two queries on
 * a connected socket answer with nothing or zero instead.
 */
#include "app/server/unix_socket.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "services/io/io_error.h"
#include "services/io/write_all.h"

namespace corvane::app::server {

namespace {

sockaddr_un socketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The size test keeps a byte for the terminating zero, and a zero inside the path would end the
  // name early.
  if (path.empty() || path.size() >= sizeof(address.sun_path) || path.find('\0') != std::string::npos)
    throw services::IoError(path, "socket path", ENAMETOOLONG);
  std::memcpy(address.sun_path, path.data(), path.size());
  return address;
}

FileDescriptor newStreamSocket(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw services::IoError(path, "socket", errno);
  return FileDescriptor(fd);
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this test, moving onto itself would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor listenOnUnixSocket(const std::string& path) {
  const sockaddr_un address = socketAddress(path);
  FileDescriptor socket = newStreamSocket(path);
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    throw services::IoError(path, "bind", errno);
  // Used only once the bind has made the file: when the bind itself fails, whatever is at the path
  // stays.
  auto failAfterBind = [&](const char* step) {
    // Saved first, since unlink may overwrite errno.
    int error = errno;
    ::unlink(path.c_str());
    throw services::IoError(path, step, error);
  };
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) failAfterBind("chmod");
  if (::listen(socket.get(), kListenBacklog) != 0) failAfterBind("listen");
  return socket;
}

std::optional<int> peerOfSameUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  // A failed lookup counts as another user, so the caller gets a process only when the match is
  // proven.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.uid != ::geteuid())
    return std::nullopt;
  return credentials.pid;
}

std::size_t bytesWaitingToBeRead(int fd) {
  int bytes = 0;
  // A negative descriptor or a failed ioctl counts as nothing waiting.
  return fd >= 0 && ::ioctl(fd, FIONREAD, &bytes) == 0 && bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

FileDescriptor connectUnixSocket(const std::string& path) {
  const sockaddr_un address = socketAddress(path);
  FileDescriptor socket = newStreamSocket(path);
  int result;
  do {
    // A signal can interrupt connect; only that failure is tried again.
    result = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (result != 0 && errno == EINTR);
  if (result != 0) throw services::IoError(path, "connect", errno);
  return socket;
}

void writeAll(int fd, const std::string& bytes, const std::string& name) {
  if (int error = services::sendAll(fd, bytes)) throw services::IoError(name, "send", error);
}

}  // namespace corvane::app::server

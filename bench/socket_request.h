#pragma once

// One request to a `corvane server` over its Unix socket, one connection per request.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

namespace corvane::bench {

// A socket connected to the server, or -1.
inline int connectToServer(const std::string& socketPath) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads the answer to `request` into `answer`, left empty when the server closed without one.
// The string keeps its capacity from one call to the next, as an editor keeps its buffers: a fresh
// one would fault in a page per 4 KB of a large answer and time the client, not the server.
inline void askServer(const std::string& socketPath, std::string_view request, std::string& answer) {
  answer.clear();
  int fd = connectToServer(socketPath);
  if (fd >= 0 && ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[65536];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
  }
  if (fd >= 0) ::close(fd);
}

// The answer to `request`, empty when the server closed without one.
inline std::string askServer(const std::string& socketPath, std::string_view request) {
  thread_local std::string received;
  askServer(socketPath, request, received);
  return received;
}

}  // namespace corvane::bench

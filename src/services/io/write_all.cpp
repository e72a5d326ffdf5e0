/*
 * Sends a whole buffer through one shared loop that `write` and `send` plug into as callables.
 */
#include "services/io/write_all.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace corvane::services {
namespace {

template <class Write>
int writeEvery(std::string_view bytes, Write write) {
  while (!bytes.empty()) {
    ssize_t n = write(bytes);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A short write only drops what was taken: if 4 of 10 bytes went out, the next call gets the
    // remaining 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

int writeAll(int fd, std::string_view bytes) {
  return writeEvery(bytes, [fd](std::string_view rest) { return ::write(fd, rest.data(), rest.size()); });
}

int sendAll(int fd, std::string_view bytes) {
  return writeEvery(bytes, [fd](std::string_view rest) { return ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL); });
}

}  // namespace corvane::services

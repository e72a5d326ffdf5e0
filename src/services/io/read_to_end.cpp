#include "services/io/read_to_end.h"

#include <unistd.h>

#include <cerrno>

namespace corvane::services {

// Read straight into the string (no copy through a buffer), which grows as needed from
// `expected` + 1 bytes, so that a file of the expected size ends without growing.
int appendFileBytes(int fd, std::string& bytes, std::size_t expected) {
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

}  // namespace corvane::services

#include "services/io/read_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <variant>

#include "services/io/io_error.h"
#include "services/io/source_file.h"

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

std::string readFileBytes(const std::string& path) { return readFileBytes(path, path); }

std::string readFileBytes(const std::string& path, const std::string& shownAs) {
  auto read = readSourceFile(path, shownAs);
  if (const auto* other = std::get_if<NotASource>(&read))
    throw NotARegularFile(shownAs, "openBinaryFile", other->errorNumber, other->kind);
  return std::get<std::string>(std::move(read));
}

std::string readDescriptorBytes(int fd, const std::string& name) {
  std::string bytes;
  if (int error = appendFileBytes(fd, bytes, 0)) throw IoError(name, "hGetContents", error);
  return bytes;
}

}  // namespace corvane::services

/*
 * Turns what readSourceFile returns into plain bytes or an exception: a path that names something
 * other than a regular file comes back from it as a value and is thrown here.
 */
#include "services/io/read_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <variant>

#include "services/io/io_error.h"
#include "services/io/read_to_end.h"
#include "services/io/source_file.h"

namespace corvane::services {

std::string readFileBytes(const std::string& path) { return readFileBytes(path, path); }

std::string readFileBytes(const std::string& path, const std::string& shownAs) {
  auto read = readSourceFile(path, shownAs);
  if (const auto* other = std::get_if<NotASource>(&read))
    throw NotARegularFile(shownAs, "openBinaryFile", other->errorNumber, other->kind);
  return std::get<std::string>(std::move(read));
}

std::string readDescriptorBytes(int fd, const std::string& name) {
  std::string bytes;
  // With no size expected, the buffer starts at 65536 bytes and doubles when full.
  if (int error = appendFileBytes(fd, bytes, 0)) throw IoError(name, "hGetContents", error);
  return bytes;
}

}  // namespace corvane::services

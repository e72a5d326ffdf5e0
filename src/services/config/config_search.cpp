#include "services/config/config_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "services/io/io_error.h"
#include "services/io/source_file.h"

namespace corvane::services {
namespace {

std::string currentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    if (errno != ERANGE) throw IoError(".", "getCurrentDirectory", errno);
    buffer.resize(buffer.size() * 2);
  }
}

std::string joinPath(const std::string& directory, const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// Whether something of that name stands there (a link, whether or not it leads anywhere).
bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// A configuration file that is there but cannot be one is said, never passed over: a command
// that went on without it would quietly answer from no configuration.
void requireRegularFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return;
    throw NotARegularFile(path, "openBinaryFile", S_ISDIR(status.st_mode) ? EISDIR : ENODEV,
                          kindOfMode(status.st_mode));
  }
  int error = errno;
  std::optional<std::string_view> kind = kindOfBrokenPath(path, error);
  if (!kind) throw IoError(path, "openBinaryFile", error);
  throw NotARegularFile(path, "openBinaryFile", error, *kind);
}

}  // namespace

std::optional<std::string> findConfigUpwards(const std::string& fileName) {
  std::string directory = currentDirectory();
  for (;;) {
    std::string candidate = joinPath(directory, fileName);
    if (exists(candidate)) {
      requireRegularFile(candidate);
      return candidate;
    }
    if (directory == "/") return std::nullopt;
    std::size_t slash = directory.rfind('/');
    directory = slash == 0 || slash == std::string::npos ? "/" : directory.substr(0, slash);
  }
}

std::string configDirectory(const std::string& configPath) {
  std::size_t slash = configPath.rfind('/');
  if (slash == std::string::npos) return ".";
  std::size_t end = configPath.find_last_not_of('/', slash);
  if (end == std::string::npos) return "/";
  return configPath.substr(0, end + 1);
}

}  // namespace corvane::services

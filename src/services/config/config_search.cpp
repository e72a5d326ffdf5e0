#include "services/config/config_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "services/io/io_error.h"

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

bool isRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::optional<std::string> findConfigUpwards(const std::string& fileName) {
  std::string directory = currentDirectory();
  for (;;) {
    std::string candidate = joinPath(directory, fileName);
    if (isRegularFile(candidate)) return candidate;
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

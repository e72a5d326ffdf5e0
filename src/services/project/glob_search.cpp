#include "services/project/glob_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <set>
#include <utility>

namespace corvane::services {
namespace {

struct DirEntry {
  std::string name;
  bool maybeDirectory;
};

// Lists a directory unless it was listed before; returns false when skipped.
bool listOnce(const std::string& path, std::set<std::pair<dev_t, ino_t>>& listed, std::vector<DirEntry>& entries) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return false;
  struct stat status {};
  if (::fstat(::dirfd(dir), &status) != 0 || !listed.insert({status.st_dev, status.st_ino}).second) {
    ::closedir(dir);
    return false;
  }
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool maybeDirectory = entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
    entries.push_back({std::move(name), maybeDirectory});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return true;
}

bool isDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the directory could be listed and was not listed before; the walk's test without the
// listing itself.
bool openableOnce(const std::string& path, std::set<std::pair<dev_t, ino_t>>& listed) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool fresh = ::fstat(fd, &status) == 0 && listed.insert({status.st_dev, status.st_ino}).second;
  ::close(fd);
  return fresh;
}

// A pattern without wildcards names one path: it is looked up component by component instead of
// listing every directory on its way, with the walk's outcome. The walk never yields "." or ".."
// entries, nor a path that ends in "/".
std::vector<std::string> literalSearch(const std::string& literal, const std::string& directory) {
  if (literal.empty() || literal.front() == '/' || literal.back() == '/') return {};
  std::set<std::pair<dev_t, ino_t>> listed;
  if (!openableOnce(directory.empty() ? "." : directory, listed)) return {};
  for (std::size_t start = 0;;) {
    std::size_t slash = literal.find('/', start);
    std::string_view component = std::string_view(literal).substr(start, slash - start);
    if (component == "." || component == "..") return {};
    if (slash == std::string::npos) break;
    std::string prefix = joinUnder(directory, literal.substr(0, slash));
    if (!isDirectory(prefix) || !openableOnce(prefix, listed)) return {};
    start = slash + 1;
  }
  std::string path = joinUnder(directory, literal);
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {};
  return {path};
}

}  // namespace

std::string joinUnder(const std::string& directory, const std::string& relative) {
  if (directory.empty() || directory.back() == '/') return directory + relative;
  return directory + "/" + relative;
}

std::vector<std::string> globSearch(const GlobPattern& pattern, const std::string& directory) {
  if (std::optional<std::string> literal = pattern.literalPath()) return literalSearch(*literal, directory);
  std::vector<std::string> matches;
  std::set<std::pair<dev_t, ino_t>> listed;
  // Directories still to list, as paths relative to `directory`; the walk is
  // depth first with an explicit stack, so deep trees cannot exhaust the call stack.
  std::vector<std::string> pending = {""};
  while (!pending.empty()) {
    std::string relativeDir = std::move(pending.back());
    pending.pop_back();
    std::vector<DirEntry> entries;
    std::string fsDir = relativeDir.empty() ? directory : joinUnder(directory, relativeDir);
    if (!listOnce(fsDir.empty() ? "." : fsDir, listed, entries)) continue;
    std::vector<std::string> subdirectories;
    for (const DirEntry& entry : entries) {
      std::string relative = relativeDir.empty() ? entry.name : relativeDir + "/" + entry.name;
      if (pattern.matches(relative)) matches.push_back(joinUnder(directory, relative));
      if (entry.maybeDirectory && pattern.mayMatchBelow(relative) && isDirectory(joinUnder(directory, relative))) {
        subdirectories.push_back(std::move(relative));
      }
    }
    // Pushed in reverse so that the first subdirectory is listed first.
    pending.insert(pending.end(), subdirectories.rbegin(), subdirectories.rend());
  }
  return matches;
}

}  // namespace corvane::services

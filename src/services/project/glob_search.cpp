#include "services/project/glob_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace corvane::services {
namespace {

struct DirEntry {
  std::string name;
  bool maybeDirectory;
};

// Lists a directory unless it was listed before; returns false when skipped.
bool listOnce(const std::string& path, std::set<DirectoryId>& listed, std::vector<DirEntry>& entries) {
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


}  // namespace

std::string joinUnder(const std::string& directory, const std::string& relative) {
  if (directory.empty() || directory.back() == '/') return directory + relative;
  return directory + "/" + relative;
}

GlobSearcher::GlobSearcher(std::string directory) : directory_(std::move(directory)) {}

// The path itself, looked up whatever links lead to it: a path that names a file is that file, also
// through a link to a directory above it, which a walk would not list again.
std::vector<GlobMatch> GlobSearcher::findLiteral(const std::string& literal) {
  if (literal.empty() || literal.front() == '/' || literal.back() == '/') return {};
  for (std::size_t start = 0;;) {
    std::size_t slash = literal.find('/', start);
    std::string_view component = std::string_view(literal).substr(start, slash - start);
    if (component == "." || component == "..") return {};
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string path = joinUnder(directory_, literal);
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {};
  return {{std::move(path), S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : -1}};
}

std::vector<std::string> globSearch(const GlobPattern& pattern, const std::string& directory) {
  return GlobSearcher(directory).find(pattern);
}

std::vector<std::string> GlobSearcher::find(const GlobPattern& pattern) {
  std::vector<std::string> paths;
  forEachMatch(pattern, [&](GlobMatch match) { paths.push_back(std::move(match.path)); });
  return paths;
}

std::vector<GlobMatch> GlobSearcher::findWithSizes(const GlobPattern& pattern) {
  std::vector<GlobMatch> matches;
  forEachMatch(pattern, [&](GlobMatch match) { matches.push_back(std::move(match)); });
  return matches;
}

void GlobSearcher::forEachMatch(const GlobPattern& pattern, const std::function<void(GlobMatch)>& found) {
  if (std::optional<std::string> literal = pattern.literalPath()) {
    for (GlobMatch& match : findLiteral(*literal)) found(std::move(match));
    return;
  }
  walk(pattern, found);
}

void GlobSearcher::walk(const GlobPattern& pattern, const std::function<void(GlobMatch)>& found) {
  const std::string& directory = directory_;
  std::set<DirectoryId> listed;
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
      if (pattern.matches(relative)) found({joinUnder(directory, relative)});
      if (entry.maybeDirectory && pattern.mayMatchBelow(relative) && isDirectory(joinUnder(directory, relative))) {
        subdirectories.push_back(std::move(relative));
      }
    }
    // Pushed in reverse so that the first subdirectory is listed first.
    pending.insert(pending.end(), subdirectories.rbegin(), subdirectories.rend());
  }
}

}  // namespace corvane::services

/*
 * Turns configured library patterns into lists of existing regular files. Each pattern is first
 * split into a directory and a remainder, with leading ".." steps moved into the directory, and
 * the remainder is then matched by a searcher shared between patterns with the same directory.
 * Library order and pattern order carry through to the result, and a file matched by two patterns
 * is listed twice.
 */
#include "services/project/source_discovery.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "services/io/io_error.h"
#include "services/project/glob_search.h"
#include "services/project/source_entry.h"

namespace corvane::services {

std::vector<LibraryPaths> configuredLibraryPaths(const std::optional<std::vector<LibMapping>>& libraries) {
  // An absent setting gets the default library; a present but empty list yields no libraries at
  // all.
  if (!libraries) return {{"work", {"**/*.vhdl", "**/*.vhd"}}};
  std::vector<LibraryPaths> result;
  result.reserve(libraries->size());
  for (const LibMapping& mapping : *libraries) result.push_back({mapping.name, mapping.paths});
  return result;
}

std::vector<LibraryPaths> findVhdlFiles(const std::string& baseDirectory, const std::string& homeDirectory,
                                        const std::vector<LibraryPaths>& libraryPaths,
                                        const SkippedMatchHandler& onSkipped) {
  std::vector<LibraryPaths> result;
  result.reserve(libraryPaths.size());
  std::map<std::string, GlobSearcher> searchers;  // by directory: patterns over one tree list it once
  for (const LibraryPaths& entry : libraryPaths) {
    LibraryPaths files{entry.library, {}};
    for (std::size_t p = 0; p < entry.paths.size(); ++p) {
      SearchPattern search = splitSearchPattern(baseDirectory, homeDirectory, entry.paths[p]);
      // A path such as "/" leaves nothing to match once its slash is removed.
      if (search.pattern.empty()) continue;
      // try_emplace returns the existing searcher when the directory was seen before, so a later
      // pattern reuses it.
      GlobSearcher& searcher = searchers.try_emplace(search.directory, search.directory).first->second;
      for (GlobMatch& match : searcher.findWithSizes(GlobPattern::compile(search.pattern))) {
        if (!onSkipped) {
          // The size check comes before the move, since it still needs the path, also for its
          // message.
          if (sourceFileSizeOrSkip(match.path, match.size)) files.paths.push_back(std::move(match.path));
        } else if (sourceFileSize(match.path, match.size)) {
          files.paths.push_back(std::move(match.path));
        } else {
          // The current library is pushed only after its paths are done, so result.size() is its
          // own index here.
          onSkipped(result.size(), p, match.path);
        }
      }
    }
    result.push_back(std::move(files));
  }
  return result;
}

SearchPattern splitSearchPattern(const std::string& baseDirectory, const std::string& homeDirectory,
                                 const std::string& path) {
  // Tested before the single slash, which would also match and leave "/srv/a.vhd" as the pattern
  // of "//srv/a.vhd" instead of "srv/a.vhd".
  if (path.starts_with("//")) return stepIntoParents({path.substr(2), "/"});
  if (path.starts_with("/")) return stepIntoParents({path.substr(1), "/"});
  if (path.starts_with("~/")) return stepIntoParents({path.substr(2), homeDirectory});
  return stepIntoParents({path, baseDirectory});
}

SearchPattern stepIntoParents(SearchPattern search) {
  const std::string& pattern = search.pattern;
  std::size_t stepsEnd = 0;  // the end of the last ".." of the literal start, 0 for none
  for (std::size_t start = 0; start < pattern.size();) {
    std::size_t end = std::min(pattern.find('/', start), pattern.size());
    if (std::string_view(pattern).substr(start, end - start) == "..") {
      if (!GlobPattern::compile(std::string_view(pattern).substr(0, end)).literalPath()) break;
      stepsEnd = end;
    }
    start = end + 1;
  }
  std::size_t rest = pattern.find_first_not_of('/', stepsEnd);
  // For "rtl/../lib/a.vhd" stepsEnd is 6 and rest is 7, so "lib/a.vhd" is searched below "rtl/.."
  // of the directory. A pattern ending in its last ".." has no rest and is returned whole.
  if (stepsEnd == 0 || rest == std::string::npos) return search;
  return {pattern.substr(rest), joinUnder(search.directory, pattern.substr(0, stepsEnd))};
}

std::string expandTilde(const std::string& homeDirectory, const std::string& path) {
  // A name such as "~user/a" is not expanded.
  if (path != "~" && !path.starts_with("~/")) return path;
  std::string rest;
  std::size_t i = 1;
  // Rebuilds the rest without repeated or trailing slashes: "~//a///b/" gives "a/b".
  while (i < path.size()) {
    while (i < path.size() && path[i] == '/') ++i;
    std::size_t end = path.find('/', i);
    if (end == std::string::npos) end = path.size();
    if (end > i) {
      if (!rest.empty()) rest += '/';
      rest.append(path, i, end - i);
    }
    i = end;
  }
  if (rest.empty()) return homeDirectory;
  if (homeDirectory.empty()) return rest;
  return joinUnder(homeDirectory, rest);
}

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home == nullptr) throw IoError("HOME", "getEnv", ENOENT);
  return home;
}

}  // namespace corvane::services

#include "services/project/library_patterns.h"

#include "services/project/glob_search.h"

namespace corvane::services {

namespace {

// The pattern as the keys of its files spell them: the directory a search steps to becomes its key.
std::string keyPattern(const std::string& pattern, const SourceKeys* keys) {
  if (keys == nullptr) return pattern;
  std::size_t rootSlashes = pattern.find_first_not_of('/');
  if (rootSlashes == std::string::npos) return pattern;
  SearchPattern search = stepIntoParents({pattern.substr(rootSlashes), rootSlashes > 0 ? "/" : keys->root()});
  if (search.pattern.size() + rootSlashes == pattern.size()) return pattern;  // no step
  std::string directory = keys->keyOf(search.directory);
  return directory == "." ? search.pattern : joinUnder(directory, search.pattern);
}

}  // namespace

std::vector<LibraryPatterns> buildLibraryPatterns(const std::string& homeDirectory,
                                                  const std::vector<LibraryPaths>& libraryPaths,
                                                  const SourceKeys* keys) {
  std::vector<LibraryPatterns> result;
  result.reserve(libraryPaths.size());
  for (const LibraryPaths& entry : libraryPaths) {
    LibraryPatterns library{entry.library, {}};
    for (const std::string& path : entry.paths)
      library.patterns.push_back(GlobPattern::compile(keyPattern(expandTilde(homeDirectory, path), keys)));
    result.push_back(std::move(library));
  }
  return result;
}

std::optional<std::string> libraryOfFile(const std::string& path, const std::vector<LibraryPatterns>& libraries) {
  for (const LibraryPatterns& library : libraries) {
    for (const GlobPattern& pattern : library.patterns) {
      if (pattern.matches(path)) return library.library;
    }
  }
  return std::nullopt;
}

}  // namespace corvane::services

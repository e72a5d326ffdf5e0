#include "services/project/library_patterns.h"

#include "services/project/glob_search.h"

namespace corvane::services {

namespace {

// The literal directories an absolute pattern begins with ("/proj/rtl" of "/proj/rtl/*.vhd"), as
// written, and the rest after them; a relative pattern has none.
SearchPattern literalStart(const std::string& pattern) {
  std::size_t split = 0;
  for (std::size_t slash = pattern.find('/', 1); slash != std::string::npos; slash = pattern.find('/', slash + 1)) {
    if (!GlobPattern::compile(std::string_view(pattern).substr(0, slash)).literalPath()) break;
    split = slash;
  }
  std::size_t rest = pattern.find_first_not_of('/', split);
  if (rest == std::string::npos) return {pattern, ""};
  return {pattern.substr(rest), split == 0 ? "/" : pattern.substr(0, split)};
}

// The pattern as the keys of its files spell them: the directory a search steps to becomes its key,
// and so do the literal directories of an absolute pattern, which the key of a file below the root
// leaves out ("rtl/a.vhd" for "/proj/rtl/*.vhd" and a root "/proj").
std::string keyPattern(const std::string& pattern, const SourceKeys* keys) {
  if (keys == nullptr) return pattern;
  std::size_t rootSlashes = pattern.find_first_not_of('/');
  if (rootSlashes == std::string::npos) return pattern;
  SearchPattern search = stepIntoParents({pattern.substr(rootSlashes), rootSlashes > 0 ? "/" : keys->root()});
  if (search.pattern.size() + rootSlashes != pattern.size()) {
    std::string directory = keys->keyOf(search.directory);
    return directory == "." ? search.pattern : joinUnder(directory, search.pattern);
  }
  if (rootSlashes == 0) return pattern;
  SearchPattern literal = literalStart(pattern);
  if (literal.directory.empty()) return pattern;
  std::string directory = keys->keyOf(joinUnder(literal.directory, "."));  // "." resolves the whole directory
  return directory == "." ? literal.pattern : joinUnder(directory, literal.pattern);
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

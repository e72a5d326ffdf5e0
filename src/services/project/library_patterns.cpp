#include "services/project/library_patterns.h"

namespace corvane::services {

std::vector<LibraryPatterns> buildLibraryPatterns(const std::string& homeDirectory,
                                                  const std::vector<LibraryPaths>& libraryPaths) {
  std::vector<LibraryPatterns> result;
  result.reserve(libraryPaths.size());
  for (const LibraryPaths& entry : libraryPaths) {
    LibraryPatterns library{entry.library, {}};
    for (const std::string& path : entry.paths) library.patterns.push_back(GlobPattern::compile(expandTilde(homeDirectory, path)));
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

/*
 * Sorts the patterns by their leading slashes between two searchers, so that every pattern, even
 * one that names no file, yields one list at its own index.
 */
#include "app/lint_inputs.h"

#include "services/project/glob_search.h"

namespace corvane::app {

std::vector<std::vector<std::string>> expandLintInputs(const std::vector<std::string>& patterns) {
  std::vector<std::vector<std::string>> expanded;
  expanded.reserve(patterns.size());
  services::GlobSearcher underWorkingDirectory(".");
  services::GlobSearcher underRoot("/");
  for (const std::string& pattern : patterns) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) {  // empty, or nothing but slashes: names no file
      expanded.emplace_back();
      continue;
    }
    // The searcher's base stands for the slashes cut off here: "//lib/a.v" has rootSlashes 2 and
    // is sought as "lib/a.v" under "/".
    services::GlobSearcher& searcher = rootSlashes > 0 ? underRoot : underWorkingDirectory;
    expanded.push_back(searcher.find(services::GlobPattern::compile(std::string_view(pattern).substr(rootSlashes))));
  }
  return expanded;
}

}  // namespace corvane::app

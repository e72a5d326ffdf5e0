#include "app/lint_inputs.h"

#include "services/project/glob_search.h"

namespace corvane::app {

std::vector<std::vector<std::string>> expandLintInputs(const std::vector<std::string>& patterns) {
  std::vector<std::vector<std::string>> expanded;
  expanded.reserve(patterns.size());
  for (const std::string& pattern : patterns) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) {  // empty, or nothing but slashes: names no file
      expanded.emplace_back();
      continue;
    }
    std::string directory = rootSlashes > 0 ? "/" : ".";
    expanded.push_back(
        services::globSearch(services::GlobPattern::compile(std::string_view(pattern).substr(rootSlashes)),
                             directory));
  }
  return expanded;
}

}  // namespace corvane::app

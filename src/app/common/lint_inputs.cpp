#include "app/common/lint_inputs.h"

#include "services/project/glob_search.h"

namespace corvane::app {

namespace {

// Searches patterns below the working directory, and below "/" those that begin with "/".
class LintInputSearch {
 public:
  void forEachMatch(const std::string& pattern, const std::function<void(services::GlobMatch)>& found) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) return;  // empty, or nothing but slashes: names no file
    services::GlobSearcher& searcher = rootSlashes > 0 ? underRoot_ : underWorkingDirectory_;
    searcher.forEachMatch(services::GlobPattern::compile(std::string_view(pattern).substr(rootSlashes)), found);
  }

 private:
  services::GlobSearcher underWorkingDirectory_{"."};
  services::GlobSearcher underRoot_{"/"};
};

}  // namespace

std::vector<std::vector<std::string>> expandLintInputs(const std::vector<std::string>& patterns) {
  std::vector<std::vector<std::string>> expanded;
  expanded.reserve(patterns.size());
  LintInputSearch search;
  for (const std::string& pattern : patterns) {
    std::vector<std::string>& paths = expanded.emplace_back();
    search.forEachMatch(pattern, [&](services::GlobMatch match) { paths.push_back(std::move(match.path)); });
  }
  return expanded;
}

void forEachLintInput(const std::vector<std::string>& patterns,
                      const std::function<void(std::string path, std::int64_t size)>& found) {
  LintInputSearch search;
  for (const std::string& pattern : patterns) {
    search.forEachMatch(pattern, [&](services::GlobMatch match) { found(std::move(match.path), match.size); });
  }
}

}  // namespace corvane::app

#include "app/common/lint_inputs.h"

#include <map>

#include "services/project/glob_search.h"
#include "services/project/source_discovery.h"
#include "services/project/source_entry.h"

namespace corvane::app {

namespace {

// Searches patterns below the working directory, and below "/" those that begin with "/"; a
// pattern that steps into parents ("../ip/*.vhd") below the directory it steps to. Only regular
// files are handed on: other matches are skipped with a line on standard error.
class LintInputSearch {
 public:
  void forEachMatch(const std::string& pattern, const std::function<void(services::GlobMatch)>& found) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) return;  // empty, or nothing but slashes: names no file
    services::SearchPattern search =
        services::stepIntoParents({pattern.substr(rootSlashes), rootSlashes > 0 ? "/" : "."});
    services::GlobSearcher& searcher = searchers_.try_emplace(search.directory, search.directory).first->second;
    searcher.forEachMatch(services::GlobPattern::compile(search.pattern), [&](services::GlobMatch match) {
      if (std::optional<std::int64_t> size = services::sourceFileSizeOrSkip(match.path, match.size)) {
        match.size = *size;
        found(std::move(match));
      }
    });
  }

 private:
  std::map<std::string, services::GlobSearcher> searchers_;  // by directory, each keeping what it learnt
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

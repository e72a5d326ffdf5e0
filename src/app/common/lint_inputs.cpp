#include "app/common/lint_inputs.h"

#include <iostream>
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
  // Counts the files handed on; an argument that matches nothing at all, not even an entry that
  // is skipped, gets its line on standard error.
  void forEachMatch(const std::string& pattern, const std::string& shownAs,
                    const std::function<void(services::GlobMatch)>& found) {
    bool matched = false;
    search(pattern, [&](services::GlobMatch match) {
      matched = true;
      if (std::optional<std::int64_t> size = services::sourceFileSizeOrSkip(match.path, match.size)) {
        match.size = *size;
        ++found_.files;
        found(std::move(match));
      }
    });
    if (matched) return;
    bool literal = services::GlobPattern::compile(pattern).literalPath().has_value();
    // One write, so the line stays whole beside other output on standard error.
    std::cerr << (shownAs + (literal ? ": no such file\n" : ": no file matches\n")) << std::flush;
    if (literal) found_.missingFile = true;
  }

  const InputsFound& found() const { return found_; }

 private:
  void search(const std::string& pattern, const std::function<void(services::GlobMatch)>& found) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) return;  // empty, or nothing but slashes: names no file
    services::SearchPattern search =
        services::stepIntoParents({pattern.substr(rootSlashes), rootSlashes > 0 ? "/" : "."});
    services::GlobSearcher& searcher = searchers_.try_emplace(search.directory, search.directory).first->second;
    searcher.forEachMatch(services::GlobPattern::compile(search.pattern), found);
  }

  std::map<std::string, services::GlobSearcher> searchers_;  // by directory, each keeping what it learnt
  InputsFound found_;
};

}  // namespace

ExpandedInputs expandLintInputs(const std::vector<std::string>& patterns, const std::vector<std::string>& shownAs) {
  ExpandedInputs expanded;
  expanded.paths.reserve(patterns.size());
  LintInputSearch search;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::vector<std::string>& paths = expanded.paths.emplace_back();
    search.forEachMatch(patterns[i], i < shownAs.size() ? shownAs[i] : patterns[i],
                        [&](services::GlobMatch match) { paths.push_back(std::move(match.path)); });
  }
  expanded.missingFile = search.found().missingFile;
  return expanded;
}

InputsFound forEachLintInput(const std::vector<std::string>& patterns,
                             const std::function<void(std::string path, std::int64_t size)>& found) {
  LintInputSearch search;
  for (const std::string& pattern : patterns) {
    search.forEachMatch(pattern, pattern,
                        [&](services::GlobMatch match) { found(std::move(match.path), match.size); });
  }
  return search.found();
}

void reportNoInputs(const std::string& command) { std::cerr << (command + ": no file given\n") << std::flush; }

}  // namespace corvane::app

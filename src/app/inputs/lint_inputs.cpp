#include "app/inputs/lint_inputs.h"

#include <sys/stat.h>

#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "services/project/glob_search.h"
#include "services/project/source_discovery.h"
#include "services/project/source_entry.h"

namespace corvane::app {

std::string folderPattern(std::string folder, std::string_view extension) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string files = "**/*" + std::string(extension);
  if (folder == ".") return files;
  return folder + (folder.back() == '/' ? "" : "/") + files;
}

namespace {

// Searches patterns below the working directory, and below "/" those that begin with "/"; a
// pattern that steps into parents ("../ip/*.vhd") below the directory it steps to. Only regular
// files are handed on: other matches are skipped with a line on standard error.
class LintInputSearch {
 public:
  explicit LintInputSearch(std::string baseNote = "") : baseNote_(std::move(baseNote)) {}

  // Counts the files handed on; an argument that matches nothing at all, not even an entry that
  // is skipped, gets its line on standard error.
  void forEachMatch(const std::string& pattern, const std::string& shownAs,
                    const std::function<void(services::GlobMatch)>& found) {
    const services::GlobPattern compiled = services::GlobPattern::compile(pattern);
    const bool literal = compiled.literalPath().has_value();
    bool matched = false;
    if (literal) {
      // Most literal arguments name a regular file, which the lookup tells: only what is not one is
      // checked for a folder.
      std::optional<services::GlobMatch> named;
      search(pattern, &compiled, [&](services::GlobMatch match) { named = std::move(match); });
      if ((!named || named->size < 0) && isFolder(pattern)) {
        std::cerr << (shownAs + ": is a folder (give a pattern such as '" + folderPattern(shownAs) + "')\n")
                  << std::flush;
        found_.missingFile = true;
        return;
      }
      if (named) {
        matched = true;
        handOn(std::move(*named), found);
      }
    } else {
      matched = searchMatched(pattern, &compiled, found);
    }
    if (matched) return;
    // One write, so the line stays whole beside other output on standard error.
    std::cerr << (shownAs + (literal ? ": no such file" : ": no file matches") + baseNote_ + "\n") << std::flush;
    // A pattern that finds nothing is as likely wrong as a path: a job that linted nothing fails.
    found_.missingFile = true;
  }

  // The same for patterns that stand for one argument, searched together: each directory is walked
  // once for all the patterns searched below it, and `found` gets the place of the pattern each
  // match is of. Only when none of them matches anything does `shownAs` get its line.
  void forEachMatchOfAll(const std::vector<std::string>& patterns, const std::string& shownAs,
                         const std::function<void(std::size_t pattern, services::GlobMatch)>& found) {
    std::map<std::string, std::pair<std::vector<services::GlobPattern>, std::vector<std::size_t>>> byDirectory;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      std::optional<services::SearchPattern> search = searchOf(patterns[i]);
      if (!search) continue;
      auto& [compiled, places] = byDirectory[search->directory];
      compiled.push_back(services::GlobPattern::compile(search->pattern));
      places.push_back(i);
    }
    bool matched = false;
    for (auto& [directory, group] : byDirectory) {
      const auto& places = group.second;
      searcherOf(directory).forEachMatchOfEach(group.first, [&](std::size_t k, services::GlobMatch match) {
        matched = true;
        handOn(std::move(match), [&](services::GlobMatch regular) { found(places[k], std::move(regular)); });
      });
    }
    if (!matched) std::cerr << (shownAs + ": no file matches" + baseNote_ + "\n") << std::flush;
  }

  const InputsFound& found() const { return found_; }

 private:
  // Hands on the regular files among the matches; true when anything matched.
  bool searchMatched(const std::string& pattern, const services::GlobPattern* compiled,
                     const std::function<void(services::GlobMatch)>& found) {
    bool matched = false;
    search(pattern, compiled, [&](services::GlobMatch match) {
      matched = true;
      handOn(std::move(match), found);
    });
    return matched;
  }

  // A regular file goes on, anything else gets its line on standard error.
  void handOn(services::GlobMatch match, const std::function<void(services::GlobMatch)>& found) {
    if (std::optional<std::int64_t> size = services::sourceFileSizeOrSkip(match.path, match.size)) {
      match.size = *size;
      ++found_.files;
      found(std::move(match));
    }
  }

  // `compiled`, where given, is `pattern` compiled, used when the search takes the pattern as it is.
  void search(const std::string& pattern, const services::GlobPattern* compiled,
              const std::function<void(services::GlobMatch)>& found) {
    std::optional<services::SearchPattern> search = searchOf(pattern);
    if (!search) return;
    services::GlobSearcher& searcher = searcherOf(search->directory);
    if (compiled != nullptr && search->pattern == pattern) {
      searcher.forEachMatch(*compiled, found);
    } else {
      searcher.forEachMatch(services::GlobPattern::compile(search->pattern), found);
    }
  }

  // Where a pattern is searched and what it matches there; nothing for a pattern that is empty or
  // nothing but slashes, which names no file.
  static std::optional<services::SearchPattern> searchOf(const std::string& pattern) {
    std::size_t rootSlashes = pattern.find_first_not_of('/');
    if (rootSlashes == std::string::npos) return std::nullopt;
    return services::stepIntoParents({pattern.substr(rootSlashes), rootSlashes > 0 ? "/" : "."});
  }

  services::GlobSearcher& searcherOf(const std::string& directory) {
    return searchers_.try_emplace(directory, directory).first->second;
  }

  static bool isFolder(const std::string& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  }


  std::string baseNote_;
  std::map<std::string, services::GlobSearcher> searchers_;  // by directory, each keeping what it learnt
  InputsFound found_;
};

}  // namespace

std::string searchBaseNote(const std::string& directory, const std::string& configFileName) {
  return " in " + directory + " (paths are taken from the folder of " + configFileName + ")";
}

ExpandedInputs expandLintInputs(const std::vector<std::string>& patterns, const std::vector<std::string>& shownAs,
                                const std::string& baseNote) {
  ExpandedInputs expanded;
  expanded.paths.reserve(patterns.size());
  LintInputSearch search(baseNote);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::vector<std::string>& paths = expanded.paths.emplace_back();
    search.forEachMatch(patterns[i], i < shownAs.size() ? shownAs[i] : patterns[i],
                        [&](services::GlobMatch match) { paths.push_back(std::move(match.path)); });
  }
  expanded.missingFile = search.found().missingFile;
  return expanded;
}

InputsFound forEachLintInput(const std::vector<std::string>& patterns,
                             const std::function<void(std::string path, std::int64_t size)>& found,
                             const std::string& baseNote) {
  LintInputSearch search(baseNote);
  for (const std::string& pattern : patterns) {
    search.forEachMatch(pattern, pattern,
                        [&](services::GlobMatch match) { found(std::move(match.path), match.size); });
  }
  return search.found();
}

InputsFound forEachInputOfAll(
    const std::vector<std::string>& patterns, const std::string& shownAs,
    const std::function<void(std::string path, std::int64_t size, std::size_t pattern)>& found) {
  LintInputSearch search;
  search.forEachMatchOfAll(patterns, shownAs, [&](std::size_t pattern, services::GlobMatch match) {
    found(std::move(match.path), match.size, pattern);
  });
  return search.found();
}

void reportNoInputs(const std::string& command) { std::cerr << (command + ": no file given\n") << std::flush; }

}  // namespace corvane::app

#pragma once

// The order in which a fresh start takes a project's files, as a rank each
// file can be given on its own: libraries by name, then smaller files first,
// and of two files of equal size the one the search lists later first. The
// search lists a library's files configured path after configured path, each
// path's matches in the order of its walk (a directory's entries by name,
// then the matches inside its subdirectories, one after the other). The
// tables order their rows by the rank of their file, so a file the watcher
// adds, changes or removes leaves them as a fresh start would build them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parser/parse_result.h"
#include "services/project/library_patterns.h"

namespace corvane::services {

struct FileRank {
  std::string library;
  std::int64_t size = 0;    // of the text the file was parsed from
  std::size_t pattern = 0;  // the first of the library's configured paths that matches the file
  std::string path;         // the file's key

  // Whether `a` comes before `b` in a fresh start.
  friend bool operator<(const FileRank& a, const FileRank& b);
};

using FileRankPtr = std::shared_ptr<const FileRank>;

// Whether a walk of one directory lists `a` before `b` (paths relative to it,
// components separated by "/"): at the first component where they part, a
// file of that directory comes before anything in a subdirectory, and names
// otherwise compare byte by byte.
bool walkListsBefore(std::string_view a, std::string_view b);

// Ranks files for the configured libraries (in configuration order, as
// buildLibraryPatterns gives them). Without libraries it ranks nothing.
class FileRanking {
 public:
  FileRanking() = default;
  explicit FileRanking(std::vector<LibraryPatterns> libraries);

  // The rank of a file of `library` under `key` whose parsed text has `size`
  // bytes; nullptr without libraries.
  FileRankPtr rankOf(const std::string& library, const std::string& key, std::int64_t size) const;

  // The same for a parsed file, by the size of its text.
  FileRankPtr rankOfParsed(const std::string& library, const std::string& key, const parser::ParseResult& parsed) const;

  // Every library a file under `key` belongs to, in configuration order: a file may be listed in
  // several. `found`, the library it was found in, is among them even where no path matches.
  std::vector<std::string> librariesOf(const std::string& found, const std::string& key) const;

 private:
  std::vector<LibraryPatterns> libraries_;
  // By library name: its entries among libraries_, in order, so that a rank costs its library's
  // patterns alone whatever the number of libraries.
  std::unordered_map<std::string, std::vector<std::size_t>> entriesOf_;
};

}  // namespace corvane::services

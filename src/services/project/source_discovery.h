#pragma once

// Turning the configured library paths (glob patterns) into source files.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/config/lib_mapping.h"

namespace corvane::services {

// A library name with a list of paths: configured patterns on the way in,
// the files found on the way out.
struct LibraryPaths {
  std::string library;
  std::vector<std::string> paths;

  bool operator==(const LibraryPaths&) const = default;
};

// The libraries of the configuration in their order, or, without a
// "Libraries" entry, the library "work" with "**/*.vhdl" and "**/*.vhd".
std::vector<LibraryPaths> configuredLibraryPaths(const std::optional<std::vector<LibMapping>>& libraries);

// One entry per input entry, in the same order, holding the matches of its
// patterns one pattern after the other, as the searches return them. Only
// regular files are kept: any other match is skipped with a line on standard
// error (sourceFileSizeOrSkip).
// With `onSkipped`, a match that is no regular file goes to it instead, with the positions of its
// library and of the library's path that matched it.
using SkippedMatchHandler = std::function<void(std::size_t library, std::size_t path, const std::string& match)>;
std::vector<LibraryPaths> findVhdlFiles(const std::string& baseDirectory, const std::string& homeDirectory,
                                        const std::vector<LibraryPaths>& libraryPaths,
                                        const SkippedMatchHandler& onSkipped = {});

struct SearchPattern {
  std::string pattern;
  std::string directory;

  bool operator==(const SearchPattern&) const = default;
};

// Where one configured path is searched: leading slashes go to "/", a
// leading "~/" to the home directory, everything else to the base directory;
// then through stepIntoParents.
SearchPattern splitSearchPattern(const std::string& baseDirectory, const std::string& homeDirectory,
                                 const std::string& path);

// A pattern that begins with literal components holding ".." ("../ip/*.vhd",
// "rtl/../lib/a.vhd") is searched where the shell would look: the directory
// takes the components up to the last such "..", which the system then
// resolves, links included; the pattern keeps the rest. Other patterns, and
// one that would keep nothing, come back unchanged.
SearchPattern stepIntoParents(SearchPattern search);

// Replaces a first path component of exactly "~" by the home directory;
// other paths come back unchanged.
std::string expandTilde(const std::string& homeDirectory, const std::string& path);

// The value of HOME; throws IoError when it is not set.
std::string homeDirectory();

}  // namespace corvane::services

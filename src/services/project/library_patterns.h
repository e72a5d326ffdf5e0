#pragma once

// Telling which configured library a file belongs to.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/project/glob_pattern.h"
#include "services/project/source_discovery.h"
#include "services/project/source_key.h"

namespace corvane::services {

struct LibraryPatterns {
  std::string library;
  std::vector<GlobPattern> patterns;
};

// Each configured path with a leading "~" component expanded and compiled,
// libraries and paths in configuration order. With `keys`, a path that steps
// into parents ("../ip/*.vhd", see stepIntoParents) or an absolute one matches
// the keys of the files its search finds ("/work/ip/a.vhd" for a root
// "/work/proj", "rtl/a.vhd" for "/work/proj/rtl/*.vhd"); without, it is
// compiled as written.
std::vector<LibraryPatterns> buildLibraryPatterns(const std::string& homeDirectory,
                                                  const std::vector<LibraryPaths>& libraryPaths,
                                                  const SourceKeys* keys = nullptr);

// The first library, in list order, with a pattern that matches the path.
std::optional<std::string> libraryOfFile(const std::string& path, const std::vector<LibraryPatterns>& libraries);

}  // namespace corvane::services

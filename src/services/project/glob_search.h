#pragma once

// Searching a directory tree for the paths a glob pattern matches.

#include <string>
#include <vector>

#include "services/project/glob_pattern.h"

namespace corvane::services {

// Every path below `directory` (files and directories alike) whose path
// relative to `directory` the pattern matches, each written as `directory`,
// one "/" and the relative path. A directory's own entries come in name
// order, followed by the matches inside its subdirectories, one after another. Symbolic links to directories are followed, but no
// directory is listed twice, so links cannot make the walk loop. Directories
// that are missing or cannot be read add nothing.
std::vector<std::string> globSearch(const GlobPattern& pattern, const std::string& directory);

// `directory` + "/" + `relative`, without a second "/" when the directory
// already ends with one.
std::string joinUnder(const std::string& directory, const std::string& relative);

}  // namespace corvane::services

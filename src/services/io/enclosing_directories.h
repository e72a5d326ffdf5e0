#pragma once

// The directories that hold a directory, so that walks of a tree can tell a link that leads out of
// it to a folder around it (its parent, "/", ...) from one that leads to other files.

#include <sys/types.h>

#include <set>
#include <string>
#include <utility>

namespace corvane::services {

// A directory by its device and inode, whatever path or link reaches it.
using DirectoryId = std::pair<dev_t, ino_t>;

// `directory` itself and every directory above it up to "/", links in its path followed; empty
// when it cannot be opened.
std::set<DirectoryId> enclosingDirectories(const std::string& directory);

}  // namespace corvane::services

#pragma once

// File names given on the command line or by an editor, made absolute against
// the process's working directory.

#include <string>

namespace corvane::app {

// The process's working directory; throws IoError naming `errorName` when it
// cannot be read.
std::string workingDirectory(const std::string& errorName = ".");

// `path` joined to the working directory when relative, with "." components
// and repeated separators dropped; ".." stays, as links may lie under it. A
// trailing "/" is kept. Throws IoError naming `errorName` when the working
// directory is needed and cannot be read.
std::string absolutePath(const std::string& path, const std::string& errorName);

}  // namespace corvane::app

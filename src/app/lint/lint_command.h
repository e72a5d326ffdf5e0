#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvane::app {

// Expands the patterns (forEachLintInput) while one worker thread per core already reads and
// parses the files found, largest first, and prints the lines of each file (lintLines) in the
// order of the patterns and their matches, as soon as the files before it are printed. A file that
// cannot be read does not keep the others from their lines: the first one throws its
// services::IoError once every file's lines are out. A write to `out` that fails ends the run
// early. Returns false when no pattern was given or one found no file (a pattern that matches
// nothing, a path that names nothing or a folder; each told on standard error, the lines on
// patterns that find nothing followed by `baseNote`); the other files are linted all the same.
bool lintPatterns(std::ostream& out, const std::vector<std::string>& patterns, bool compact,
                  const std::string& baseNote = "");

}  // namespace corvane::app

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvane::app {

// Reads and parses the files on one worker thread per core, largest first, and prints the lines of
// each file (lintLines) in the order of the lists, as soon as the files before it are printed. A file that cannot be read
// throws services::IoError once the lines of the files before it are out; later files print
// nothing.
void lintFiles(std::ostream& out, const std::vector<std::vector<std::string>>& expanded, bool compact);

}  // namespace corvane::app

#pragma once

// Preparing a project parse: every listed file paired with its library,
// keyed, sized, and ordered largest first.

#include <cstdint>
#include <string>
#include <vector>

#include "services/project/source_discovery.h"
#include "services/project/source_key.h"

namespace corvane::services {

struct SourcePair {
  std::string library;
  std::string file;

  bool operator==(const SourcePair&) const = default;
};

// One pair per listed file, libraries and files in list order; a file
// listed twice gives two pairs.
std::vector<SourcePair> pairLibraryFiles(const std::vector<LibraryPaths>& libraryFiles);

// The work of one listed file in a project parse; its bytes are read by the parse task.
struct ParseJob {
  std::int64_t size = 0;
  std::string library;
  std::string file;           // the file's key
  std::size_t position = 0;  // among the listed files
};

// Larger files first; equal sizes compare equal (for a stable sort).
bool compareBySizeDescending(const ParseJob& a, const ParseJob& b);

// A listed file the project goes without: its position in the list and the IoError's text, or the
// skip line of a path that is no longer a regular file.
struct UnreadFile {
  std::size_t position = 0;
  std::string message;
};

// Writes the message of each on standard error, one line each, in list order.
void reportUnreadFiles(std::vector<UnreadFile> files);

// A job for every listed file, keyed (SourceKeys) and sized on `threads` threads, sorted largest
// first, equal sizes in list order. Each file is opened as its read will open it (openSourceFile),
// so a file that cannot be read, or a path that is no longer a regular file, is left out here,
// named on standard error (reportUnreadFiles): the others still load.
std::vector<ParseJob> plannedParseJobs(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles,
                                       int threads);

}  // namespace corvane::services

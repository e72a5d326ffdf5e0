#pragma once

// Preparing a project parse: every listed file paired with its library,
// read whole, sized, and ordered largest first.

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

// The bytes of each file, read one after the other; decoding is left to the
// parse. A file that cannot be read throws IoError naming it.
std::vector<std::string> readSourceTexts(const SourceKeys& keys, const std::vector<std::string>& files);

// The size of each file from its status, links followed; a failure throws
// IoError with the operation "getFileStatus".
std::vector<std::int64_t> fileSizes(const SourceKeys& keys, const std::vector<std::string>& files);

// The work of one listed file in a project parse.
struct ParseJob {
  std::int64_t size = 0;
  std::string library;
  std::string file;  // the file's key
  std::string text;  // its bytes
};

// Larger files first; equal sizes compare equal (for a stable sort).
bool compareBySizeDescending(const ParseJob& a, const ParseJob& b);

// Every listed file, keyed (SourceKeys) and read. A file that cannot be read is
// left out, its IoError written on standard error: the others still load.
struct ReadSources {
  std::vector<SourcePair> pairs;  // the files as keys
  std::vector<std::string> texts;
};

ReadSources readSources(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles);

// Takes the sizes of the files read and returns their jobs sorted largest
// first, equal sizes in list order.
std::vector<ParseJob> orderedParseJobs(const SourceKeys& keys, ReadSources sources);

}  // namespace corvane::services

#pragma once

// Parsing every source file of a project in parallel: all files are sized
// first, then read and parsed largest first on one thread per processor core,
// and the results come back grouped by library.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "services/project/project_parse_result.h"
#include "services/project/source_discovery.h"
#include "services/project/source_key.h"

namespace corvane::services {

// Parses one file's text (raw bytes, decoded by the parser) under its name.
using DesignFileParser = ParseResultPtr (*)(std::string fileName, std::string text);

// Where a project parse reports on the terminal, and whether it lists the
// ten slowest files. The progress line is shown only where `out` takes
// terminal codes (takesTerminalCodes).
struct ParseReport {
  std::ostream& out;
  bool profile = false;
};

// The project parse with the parser, the thread count and the report (none
// for a quiet parse) given. Files are keyed with SourceKeys before anything
// else, so results carry keys. Libraries come in ascending order of name;
// within one, the files in the reverse of the order their parses were handed
// out (smaller files first). A file that cannot be read is left out with a
// line on standard error, in list order, before "Done (" (plannedParseJobs),
// or, if it went only after it was sized, once all parses have finished; a
// parse that throws stops the rest and its exception reaches the caller.
std::vector<LibraryParse> parseProjectWith(DesignFileParser parse, int threads, const SourceKeys& keys,
                                           const std::vector<LibraryPaths>& libraryFiles, ParseReport* report);

// The socket server's project parse: progress and timings on `out`. Each file is parsed with
// parseForModel().
std::vector<LibraryParse> parseFiles(bool profile, const SourceKeys& keys,
                                     const std::vector<LibraryPaths>& libraryFiles, std::ostream& out);

// The language server's project parse: the same without any output.
std::vector<LibraryParse> parseFileQuiet(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles);

// The parse of a project file that a server keeps for its queries: the tree, and of the errors
// recovered from only how many there were and where the first lies (as `unreported`). A server
// keeps every file's parse for as long as it runs, and files that are an error on every line
// would otherwise keep the texts of their errors all that while; a lint parses its text again.
ParseResultPtr parseForModel(std::string fileName, std::string text);

// Reads one file and parses it under the path as given; a file that cannot
// be read throws IoError. A path that is no regular file (any more) is not
// read: nullptr, with its skip line on standard error.
ParseResultPtr parseTextWithPath(const std::string& path);

// The files with errors, recovered from or fatal, in the project's order.
std::vector<std::string> filesWithErrors(const std::vector<LibraryParse>& project);

// The library with only the files whose parse succeeded (possibly none).
LibraryParse successfulParses(const LibraryParse& library);

}  // namespace corvane::services

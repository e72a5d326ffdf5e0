#pragma once

// What the `server` start-up tells the person at the terminal once the
// project is parsed: the files with parse errors in red, the counts in blue,
// and how long the index and the scope tables took to build.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "services/project/parse_timing.h"

namespace corvane::app::server {

// One red "Failed to parse: <path>" line per file, sorted by path, so that each start-up lists
// them alike whatever order the parses ended in.
void printFailedFiles(std::ostream& out, std::vector<std::string> failed);

// The blue "Found L libraries" and "Successfully parsed F files" lines (F: the files parsed
// without any error), then
// "Creating database ... " without a line end, flushed.
void printCountsAndDatabaseBanner(std::ostream& out, std::size_t libraries, std::size_t parsedFiles);

// "Done (<seconds> s)".
void printDatabaseDone(std::ostream& out, services::Elapsed elapsed);

}  // namespace corvane::app::server

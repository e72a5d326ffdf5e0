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

// One red "Failed to parse: <path>" line per file, in the given order.
void printFailedFiles(std::ostream& out, const std::vector<std::string>& failed);

// The blue "Found L libraries" and "Successfully parsed F files" lines, then
// "Creating database ... " without a line end, flushed.
void printCountsAndDatabaseBanner(std::ostream& out, std::size_t libraries, std::size_t parsedFiles);

// "Done (<seconds> s)".
void printDatabaseDone(std::ostream& out, services::Elapsed elapsed);

}  // namespace corvane::app::server

/*
 * Prints the start-up messages to the stream it is given; the database banner leaves its line open
 * for printDatabaseDone to end, so other output between the two would land on that line.
 */
#include "app/server/startup_output.h"

#include <algorithm>

#include "app/terminal/terminal_output.h"
#include "services/project/progress_output.h"

namespace corvane::app::server {

// The list is taken by value, so sorting it leaves the caller's order alone.
void printFailedFiles(std::ostream& out, std::vector<std::string> failed) {
  std::sort(failed.begin(), failed.end());
  for (const std::string& path : failed) printColouredLine(out, Colour::Red, "Failed to parse: " + path);
}

void printCountsAndDatabaseBanner(std::ostream& out, std::size_t libraries, std::size_t parsedFiles) {
  printColoured(out, Colour::Blue,
                "Found " + std::to_string(libraries) + " libraries\nSuccessfully parsed " +
                    std::to_string(parsedFiles) + " files\n");
  out << "Creating database ... " << std::flush;
}

void printDatabaseDone(std::ostream& out, services::Elapsed elapsed) {
  out << "Done (" << services::formatSeconds(elapsed) << services::secondsCloser << "\n" << std::flush;
}

}  // namespace corvane::app::server

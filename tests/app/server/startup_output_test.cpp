#include "app/server/startup_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "services/io/terminal_codes.h"

namespace {

using namespace corvane::app::server;

// Colours only where the stream takes them; the texts are the same either way.
TEST(StartupOutput, FailedFilesCountsAndTiming) {
  struct Case {
    bool codes;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {true,
       "\x1b[91mFailed to parse: a.vhd\n\x1b[0m"
       "\x1b[91mFailed to parse: lib/b.vhd\n\x1b[0m"
       "\x1b[94mFound 1 libraries\nSuccessfully parsed 1 files\n\x1b[0m"
       "Creating database ... Done (0.0042 s)\nDone (12.5000 s)\n"},
      {false,
       "Failed to parse: a.vhd\nFailed to parse: lib/b.vhd\nFound 1 libraries\nSuccessfully parsed 1 files\n"
       "Creating database ... Done (0.0042 s)\nDone (12.5000 s)\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    corvane::services::markTerminalCodes(out, c.codes);
    printFailedFiles(out, {"lib/b.vhd", "a.vhd"});  // listed by path
    printCountsAndDatabaseBanner(out, 1, 1);
    printDatabaseDone(out, corvane::services::Elapsed{0, 4200000});
    printDatabaseDone(out, corvane::services::Elapsed{12, 500000000});
    EXPECT_EQ(out.str(), c.shown) << c.codes;
  }
}

}  // namespace

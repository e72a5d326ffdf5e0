#include "app/server/startup_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace corvane::app::server;

TEST(StartupOutput, FailedFilesCountsAndTiming) {
  std::ostringstream out;
  printFailedFiles(out, {{"a.vhd", {}}, {"lib/b.vhd", {}}});
  printCountsAndDatabaseBanner(out, 1, 1);
  printDatabaseDone(out, corvane::services::Elapsed{0, 4200000});
  printDatabaseDone(out, corvane::services::Elapsed{12, 500000000});
  EXPECT_EQ(out.str(),
            "\x1b[91mFailed to parse: a.vhd\n\x1b[0m"
            "\x1b[91mFailed to parse: lib/b.vhd\n\x1b[0m"
            "\x1b[94mFound 1 libraries\nSuccessfully parsed 1 files\n\x1b[0m"
            "Creating database ... Done (0.0042 s)\nDone (12.5000 s)\n");
}

}  // namespace

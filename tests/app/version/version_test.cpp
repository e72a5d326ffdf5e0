#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/run_corvane.h"
#include "app/version/version.h"

namespace {

TEST(Version, ThreeLinesOfReleaseRevisionAndDate) {
  std::regex shape(
      "Version [0-9]+\\.[0-9]+\\.[0-9]+\n"
      "Hash: [0-9a-f]{40}\n"
      "Date: [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{1,2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4} [+-][0-9]{4}");
  EXPECT_TRUE(std::regex_match(corvane::app::versionText(), shape)) << corvane::app::versionText();
}

TEST(Version, BinaryPrintsTheTextAndSucceeds) {
  for (const char* flag : {"--version", "-v"}) {
    corvane::testing::RunResult run = corvane::testing::runCorvane({flag});
    EXPECT_EQ(run.out, corvane::app::versionText() + "\n") << flag;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "app/run_corvane.h"
#include "app/version/version.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

TEST(ConfigurationDispatch, VersionReadsNoConfiguration) {
  TempDir dir;
  dir.write("corvane-config.yaml", "- not\n- a mapping\n");
  RunResult run = runCorvane({"--version"}, dir.path());
  EXPECT_EQ(run.out, corvane::app::versionText() + "\n");
  EXPECT_EQ(run.status, 0);
}

TEST(ConfigurationDispatch, AConfigurationThatFailsToLoadEndsEveryCommandInRed) {
  TempDir dir;
  dir.write("corvane-config.yaml", "- not\n- a mapping\n");
  dir.mkdir("sub/deeper");
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"check-config"}, {"lint", "*.vhd"}, {"server"}, {"client", "kill"}, {"rpc", "info"}}) {
    RunResult run = runCorvane(arguments, dir / "sub/deeper");
    EXPECT_EQ(run.out, "expected Config, encountered Array\n") << arguments[0];
    EXPECT_EQ(run.status, 1);
  }
  dir.write("other.yaml", "Libraries: [\n");
  RunResult run = runCorvane({"-c", "other.yaml", "server"}, dir.path());
  EXPECT_EQ(run.out.rfind("Error parsing config file: ", 0), 0u) << run.out;
  EXPECT_EQ(run.status, 1);
}

TEST(ConfigurationDispatch, AMissingNamedConfigurationEndsOnStandardError) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries: []\n");
  RunResult run = runCorvane({"-c", "missing.yaml", "server"}, dir.path());
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("missing.yaml"), std::string::npos) << run.err;
  EXPECT_EQ(run.status, 1);
}

}  // namespace

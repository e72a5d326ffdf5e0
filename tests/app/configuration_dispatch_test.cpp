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

// On standard error, where a build's log shows it also when a script keeps standard output.
TEST(ConfigurationDispatch, AConfigurationThatFailsToLoadEndsEveryCommandInRed) {
  TempDir dir;
  dir.write("corvane-config.yaml", "- not\n- a mapping\n");
  dir.mkdir("sub/deeper");
  const std::string failure =
      dir / "corvane-config.yaml" + ":1:1: expected a mapping of settings such as \"Libraries\", found a list\n";
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"lint", "*.vhd"}, {"server"}, {"rpc", "info"}, {"client", "lint", "a.vhd"}}) {
    RunResult run = runCorvane(arguments, dir / "sub/deeper");
    EXPECT_EQ(run.err, failure) << arguments[0];
    EXPECT_EQ(run.out, "") << arguments[0];
    EXPECT_EQ(run.status, 1);
  }
  // check-config says which file it read first.
  RunResult check = runCorvane({"check-config"}, dir / "sub/deeper");
  EXPECT_EQ(check.out, "Found configuration file at: " + dir / "corvane-config.yaml" + "\n\n");
  EXPECT_EQ(check.err, failure);
  EXPECT_EQ(check.status, 1);

  dir.write("other.yaml", "Libraries: [\n");
  RunResult run = runCorvane({"-c", "other.yaml", "server"}, dir.path());
  EXPECT_EQ(run.err.rfind("Error parsing config file: other.yaml:2:1: ", 0), 0u) << run.err;
  EXPECT_EQ(run.status, 1);
}

// Stopping a server needs only its socket: a broken configuration beside it does not stand in
// the way, and the socket is still looked for in the configuration's folder.
TEST(ConfigurationDispatch, KillNeedsOnlyTheSocket) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries:\n  - nam: work\n");
  dir.mkdir("sub");
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{{"client", "kill"}, {"rpc", "kill"}}) {
    RunResult run = runCorvane(arguments, dir / "sub");
    EXPECT_EQ(run.out.find("missing the key"), std::string::npos) << run.out;
    EXPECT_NE((run.out + run.err).find(dir / "corvane.sock"), std::string::npos) << run.out << run.err;
  }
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

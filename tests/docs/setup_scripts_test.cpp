// The set-up scripts fit the machine they run on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::runProgram;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

// scripts/test runs as many compile jobs as the cores and the free memory (1 GiB a job) both
// allow, at least one, and one per core where the memory is not told.
TEST(SetupScripts, TheTestsRunAsManyJobsAsCoresAndFreeMemoryAllow) {
  struct Case {
    const char* meminfo;
    int cores;
    std::string jobs;
  };
  const Case cases[] = {
      {"MemTotal:       25165824 kB\nMemAvailable:    5242880 kB\n", 15, "5\n"},  // 24 GB shared: 5 GiB free
      {"MemTotal:       67108864 kB\nMemAvailable:   60000000 kB\n", 15, "15\n"},
      {"MemAvailable:     900000 kB\n", 8, "1\n"},
      {"MemTotal:       25165824 kB\n", 6, "6\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string meminfo = dir.write("meminfo", c.meminfo);
    RunResult run = runProgram("bash", {"-c", std::string("source '") + CORVANE_SOURCE_DIR +
                                                  "/scripts/lib/jobs.sh' && corvane_build_jobs '" + meminfo + "' " +
                                                  std::to_string(c.cores)},
                               dir.path());
    EXPECT_EQ(run.out, c.jobs) << c.meminfo;
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace

namespace {

// The README's build size ("it compiles about N files") is the number of the program's sources,
// give or take a tenth.
TEST(SetupScripts, TheReadmeTellsTheBuildsSize) {
  const std::string readme = corvane::testing::readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md");
  const std::string marker = "it compiles about ";
  const std::size_t at = readme.find(marker);
  ASSERT_NE(at, std::string::npos);
  const long told = std::stol(readme.substr(at + marker.size()));
  long sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(CORVANE_SOURCE_DIR) + "/src"))
    if (entry.path().extension() == ".cpp") ++sources;
  EXPECT_LE(std::abs(told - sources) * 10, sources) << "the README says " << told << ", src/ holds " << sources;
}

}  // namespace

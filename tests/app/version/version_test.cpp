/*
 * Checks the version text by its three-line shape, by the binary's output for both flags, and by
 * the revision git reports for the source tree. The last test makes a small git repository of its
 * own and runs the CMake script against it several times. Each run yields the output's text and
 * modification time, and later runs are compared with earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <regex>
#include <string>

#include "app/run_corvane.h"
#include "app/version/version.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::readFileText;
using corvane::testing::runProgram;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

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

// The program names the revision it was built from: the one checked out now, since the tests run
// on what was just built.
TEST(Version, NamesTheRevisionOfTheSources) {
  // git ends its output with a line feed, so the search below matches the whole `Hash:` line and
  // not just the start of one.
  RunResult head = runProgram("git", {"-C", CORVANE_SOURCE_DIR, "rev-parse", "HEAD"});
  ASSERT_EQ(head.status, 0) << "the sources are no git checkout: " << head.err;
  EXPECT_NE(corvane::app::versionText().find("\nHash: " + head.out), std::string::npos) << corvane::app::versionText();
}

// The time is kept beside the text because a rewrite with the same text changes only the time.
struct Stamp {
  std::string text;
  struct timespec written;
};

Stamp stampOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return {readFileText(path), status.st_mtim};
}

bool sameTime(const struct timespec& a, const struct timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The step that every build runs: it writes the revision checked out and the date, rewrites the file
// after a commit or a change of a source, and leaves it alone otherwise, so that a build with
// nothing to do relinks nothing.
TEST(Version, EveryBuildWritesTheRevisionItBuildsFrom) {
  TempDir dir;
  std::string sources = dir.mkdir("sources");
  dir.write("sources/src/a.cpp", "int a;\n");
  // Passes a name and an email with each call, so the commits work where git has no identity
  // configured.
  auto git = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-C", sources, "-c", "user.name=t", "-c", "user.email=t@t"});
    return runProgram("git", arguments);
  };
  ASSERT_EQ(git({"init", "-q"}).status, 0) << "git is missing (Debian's git package, which scripts/test installs)";
  ASSERT_EQ(git({"add", "."}).status, 0);
  ASSERT_EQ(git({"commit", "-q", "-m", "one"}).status, 0);
  const std::string output = dir / "build_info.cpp";
  auto build = [&] {
    RunResult run = runProgram("cmake", {"-DSOURCE_DIR=" + sources, "-DOUTPUT=" + output, "-DRELEASE=1.2.3", "-P",
                                         std::string(CORVANE_SOURCE_DIR) + "/cmake/WriteBuildInfo.cmake"});
    EXPECT_EQ(run.status, 0) << run.err;
    return stampOf(output);
  };
  auto hashOf = [&] { return git({"rev-parse", "HEAD"}).out.substr(0, 40); };

  Stamp first = build();
  EXPECT_NE(first.text.find("kSourceRevision = \"" + hashOf() + "\""), std::string::npos) << first.text;
  EXPECT_NE(first.text.find("kReleaseNumber = \"1.2.3\""), std::string::npos) << first.text;
  Stamp again = build();
  EXPECT_TRUE(sameTime(again.written, first.written));

  // An empty commit changes the revision but no source, so a rewrite here has to come from the new
  // hash.
  ASSERT_EQ(git({"commit", "-q", "--allow-empty", "-m", "two"}).status, 0);
  Stamp committed = build();
  EXPECT_NE(committed.text.find("kSourceRevision = \"" + hashOf() + "\""), std::string::npos) << committed.text;

  // Access time now, modification time five seconds past the output's, so the source counts as
  // newer however quickly the test runs, even if the file system keeps whole seconds.
  struct timespec later[2] = {{0, UTIME_NOW}, {committed.written.tv_sec + 5, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (sources + "/src/a.cpp").c_str(), later, 0), 0);
  Stamp edited = build();
  EXPECT_FALSE(sameTime(edited.written, committed.written));
}

}  // namespace

/*
 * Runs the real binary through a shell pipe and compares its output for --version with the text
 * that the library function returns, whose three-line shape is checked too.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "app/version.h"

namespace {

// Reads to end of file before pclose, which waits for the program. `status` receives the wait
// status, where 0 means a normal exit with code 0.
std::string runBinary(const std::string& args, int* status) {
  std::string out;
  FILE* pipe = popen((std::string(CORVANE_BINARY) + " " + args).c_str(), "r");
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  *status = pclose(pipe);
  return out;
}

TEST(Version, ThreeLinesOfReleaseRevisionAndDate) {
  std::regex shape(
      "Version [0-9]+\\.[0-9]+\\.[0-9]+\n"
      "Hash: [0-9a-f]{40}\n"
      "Date: [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{1,2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4} [+-][0-9]{4}");
  EXPECT_TRUE(std::regex_match(corvane::app::versionText(), shape)) << corvane::app::versionText();
}

TEST(Version, BinaryPrintsTheTextAndSucceeds) {
  int status = -1;
  EXPECT_EQ(runBinary("--version", &status), corvane::app::versionText() + "\n");
  EXPECT_EQ(status, 0);
}

}  // namespace

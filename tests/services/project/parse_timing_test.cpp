/*
 * Checks the timing and progress text of a project parse by exact comparison: time differences,
 * seconds to four decimals, the slowest-files list and the progress line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "services/project/progress_output.h"

namespace corvane::services {
namespace {

TEST(ParseTiming, DifferencesAreNormalised) {
  // The nanoseconds borrow one second: 100 + 1'000'000'000 - 900'000'000 = 100'000'100, leaving 5
  // - 4 - 1 = 0 seconds.
  EXPECT_EQ(elapsedBetween({4, 900'000'000}, {5, 100}), (Elapsed{0, 100'000'100}));
  EXPECT_EQ(elapsedBetween({1, 0}, {3, 0}), (Elapsed{2, 0}));
  EXPECT_EQ(elapsedBetween({1, 999'999'999}, {3, 0}), (Elapsed{1, 1}));
}

TEST(ParseTiming, SecondsWithFourDecimals) {
  EXPECT_EQ(formatSeconds({2, 0}), "2.0000");
  EXPECT_EQ(formatSeconds({0, 5'000'000}), "0.0050");
  EXPECT_EQ(formatSeconds({61, 200'000'000}), "61.2000");
  EXPECT_EQ(formatSeconds({0, 42'100'000}), "0.0421");
}

TEST(ProgressOutput, SlowestFilesLongestFirstStableAndAtMostN) {
  std::vector<TimedParse> timings;
  for (int i = 0; i < 12; ++i) timings.push_back({Elapsed{0, (i % 4) * 1'000'000}, "work", "f" + std::to_string(i), nullptr});
  // Equal times keep their insertion order, so f3, f7, f11 lead; of the zero times f0, f4, f8 only
  // f0 fits within ten.
  std::stable_sort(timings.begin(), timings.end(), compareByTimeDescending);
  std::ostringstream out;
  printSlowestFiles(out, timings, 10);
  EXPECT_EQ(out.str(),
            "(0.0030s) f3\n(0.0030s) f7\n(0.0030s) f11\n(0.0020s) f2\n(0.0020s) f6\n"
            "(0.0020s) f10\n(0.0010s) f1\n(0.0010s) f5\n(0.0010s) f9\n(0.0000s) f0\n");
  std::ostringstream few;
  printSlowestFiles(few, {timings[0]}, 10);
  EXPECT_EQ(few.str(), "(0.0030s) f3\n");
}

TEST(ProgressOutput, ProgressLineRewritesInPlace) {
  std::ostringstream out;
  printProgress(out, 17, 240, "src/alu.vhd");
  // The codes go to column 1 and erase to the line's end, so a shorter name leaves no remains of a
  // longer one.
  EXPECT_EQ(out.str(), "\x1b[1G\x1b[0K(17 of 240) src/alu.vhd");
}

}  // namespace
}  // namespace corvane::services

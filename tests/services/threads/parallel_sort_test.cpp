#include "services/threads/parallel_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lines with many repeats and shared beginnings, as tag lines have.
std::vector<std::string> scrambledLines(std::size_t count) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back("tag" + std::to_string((i * 7919) % 5003) + "\tfile");
  return lines;
}

// Odd and even slice counts, a run left without a partner, and lists too short to split.
TEST(ParallelSort, SortsAsStdSortForAnyLengthAndThreadCount) {
  for (std::size_t count : {0u, 1u, 4095u, 8192u, 3 * 4096u + 7u, 40000u}) {
    for (int threads : {1, 2, 3, 5, 8}) {
      std::vector<std::string> lines = scrambledLines(count);
      std::vector<std::string> expected = lines;
      std::sort(expected.begin(), expected.end());
      corvane::services::parallelSort(lines.begin(), lines.end(), threads);
      EXPECT_EQ(lines, expected) << count << " lines, " << threads << " threads";
    }
  }
}

}  // namespace

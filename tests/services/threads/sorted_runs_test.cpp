/*
 * Checks that sorted runs added one at a time come out of take() as the sequence a plain sort of
 * all their elements gives, leaving nothing for a second take(). Elements that compare equal must
 * come out in the order their runs were added.
 */
#include "services/threads/sorted_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace corvane::services {
namespace {

TEST(SortedRuns, MergesRunsOfEverySizeIntoTheOrderOfOneSort) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    SortedRuns<std::string> runs;
    std::vector<std::string> all;
    const int count = static_cast<int>(random() % 40);
    for (int r = 0; r < count; ++r) {
      std::vector<std::string> run(random() % 9);  // empty runs too
      // Just 50 distinct values, so equal lines turn up across runs; they compare as text, with
      // "10" before "9".
      for (std::string& line : run) line = std::to_string(random() % 50);
      std::sort(run.begin(), run.end());
      all.insert(all.end(), run.begin(), run.end());
      runs.add(std::move(run));
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(runs.take(), all);
    EXPECT_TRUE(runs.take().empty());
  }
}

// Equal elements keep the order of their runs: pairs compared on the first member only.
TEST(SortedRuns, EqualElementsStayInTheOrderAdded) {
  struct Item {
    int key;
    int run;
    bool operator<(const Item& other) const { return key < other.key; }
  };
  SortedRuns<Item> runs;
  for (int run = 0; run < 20; ++run) runs.add({{1, run}, {2, run}});
  std::vector<Item> merged = runs.take();
  ASSERT_EQ(merged.size(), 40u);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(merged[i].key, 1);
    EXPECT_EQ(merged[i].run, static_cast<int>(i));
    // The items with key 2 start at index 20, so merged[23] is {2, 3}.
    EXPECT_EQ(merged[20 + i].run, static_cast<int>(i));
  }
}

}  // namespace
}  // namespace corvane::services

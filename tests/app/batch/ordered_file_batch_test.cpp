#include "app/batch/ordered_file_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using corvane::app::OrderedFileBatch;

// Sizes that are neither in the order added nor in its reverse, so the largest-first parse finishes
// files in an order far from the order they are used in.
std::int64_t scrambledSize(int i) { return (i * 7919) % 1000; }

TEST(OrderedFileBatch, EveryOutcomeIsMadeOnceAndUsedInTheOrderAdded) {
  for (int threads : {1, 2, 8}) {
    std::atomic<int> made{0};
    OrderedFileBatch<std::string> batch(threads, [&](const std::string& path) {
      ++made;
      return "made " + path;
    });
    for (int i = 0; i < 500; ++i) batch.add("f" + std::to_string(i), scrambledSize(i));
    std::vector<std::string> used;
    batch.useInOrder([&](std::string outcome) {
      used.push_back(std::move(outcome));
      return true;
    });
    ASSERT_EQ(used.size(), 500u) << threads;
    for (int i = 0; i < 500; ++i) EXPECT_EQ(used[i], "made f" + std::to_string(i)) << threads;
    EXPECT_EQ(made, 500) << threads;
  }
}

// A search of several patterns at once hands files on as it meets them, each ranked by its pattern:
// they are used rank by rank, in the order added within one.
TEST(OrderedFileBatch, FilesAreUsedRankByRankInTheOrderAdded) {
  for (int threads : {1, 8}) {
    OrderedFileBatch<std::string> batch(threads, [](const std::string& path) { return path; });
    std::vector<std::string> expected[3];
    for (int i = 0; i < 300; ++i) {
      const std::size_t rank = static_cast<std::size_t>((i * 5) % 3);
      batch.add("f" + std::to_string(i), scrambledSize(i), rank);
      expected[rank].push_back("f" + std::to_string(i));
    }
    std::vector<std::string> used;
    batch.useInOrder([&](std::string outcome) {
      used.push_back(std::move(outcome));
      return true;
    });
    std::vector<std::string> all = expected[0];
    all.insert(all.end(), expected[1].begin(), expected[1].end());
    all.insert(all.end(), expected[2].begin(), expected[2].end());
    EXPECT_EQ(used, all) << threads;
  }
}

// Once the use stops, nothing more is used, and the files not yet begun are never made: with the
// first files the largest, they are done long before the hundreds after them could be.
TEST(OrderedFileBatch, TheFilesNotBegunWhenTheUseStopsAreDropped) {
  std::atomic<int> made{0};
  {
    OrderedFileBatch<int> batch(4, [&](const std::string& path) {
      ++made;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::stoi(path);
    });
    for (int i = 0; i < 400; ++i) batch.add(std::to_string(i), 1000 - i);
    std::vector<int> used;
    batch.useInOrder([&](int outcome) {
      used.push_back(outcome);
      return outcome < 5;
    });
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
  EXPECT_LT(made, 400);
}

// Outcomes made before their turn wait for it within the bound, past it by no more than one per
// thread: the first file is the smallest, so the largest-first order makes it last, and without
// the bound every other outcome would wait for it.
TEST(OrderedFileBatch, OutcomesMadeOutOfTurnWaitWithinTheBound) {
  constexpr std::size_t kOutcome = 64 << 10;
  constexpr std::size_t kBound = 4 * kOutcome;
  constexpr int kFiles = 60;
  for (int threads : {1, 2, 4}) {
    std::mutex mutex;
    std::size_t waiting = 0;  // bytes made and not yet used
    std::size_t mostWaiting = 0;
    OrderedFileBatch<std::string> batch(
        threads,
        [&](const std::string& path) {
          std::string outcome(kOutcome, path[0]);
          std::lock_guard<std::mutex> lock(mutex);
          waiting += outcome.size();
          mostWaiting = std::max(mostWaiting, waiting);
          return outcome;
        },
        [](const std::string& outcome) { return outcome.size(); }, kBound);
    for (int i = 0; i < kFiles; ++i) batch.add(std::string(1, static_cast<char>('A' + i % 26)), i);
    int used = 0;
    batch.useInOrder([&](std::string outcome) {
      EXPECT_EQ(outcome[0], static_cast<char>('A' + used % 26)) << threads;
      ++used;
      std::lock_guard<std::mutex> lock(mutex);
      waiting -= outcome.size();
      return true;
    });
    EXPECT_EQ(used, kFiles) << threads;
    // One per thread started past the bound, and the one being used: this count lets it go only
    // once `use` has it, the batch as it hands it over.
    EXPECT_LE(mostWaiting, kBound + static_cast<std::size_t>(threads + 2) * kOutcome) << threads;
  }
}

}  // namespace

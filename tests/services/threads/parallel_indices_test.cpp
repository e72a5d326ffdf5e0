#include "services/threads/parallel_indices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace corvane::services {
namespace {

// Every index runs once, however many threads and indices there are.
TEST(ForEachIndexOnThreads, RunsEveryIndexOnce) {
  for (const auto& [count, threads] : {std::pair<std::size_t, int>{0, 4}, {1, 4}, {1000, 1}, {1000, 8}, {3, 16}}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> runs(count);
    forEachIndexOnThreads(count, threads, [&](std::size_t k) { ++runs[k]; });
    for (const auto& each : runs) EXPECT_EQ(each.load(), 1);
  }
}

// A failure on a helper thread reaches the caller instead of ending the process.
TEST(ForEachIndexOnThreads, ThrowsTheFailureOfAnIndexToTheCaller) {
  EXPECT_THROW(forEachIndexOnThreads(100, 4,
                                     [](std::size_t k) {
                                       if (k == 37) throw std::runtime_error("index 37");
                                     }),
               std::runtime_error);
}

}  // namespace
}  // namespace corvane::services

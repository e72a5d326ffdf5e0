#include "services/index/snapshot_cell.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using corvane::services::SnapshotCell;

// Writers on several threads each apply their updates to the newest value, so none is lost, while
// readers take snapshots that stay whole and never go back (a race detector sees how the threads
// meet, which it could not through the library's atomic shared pointer).
TEST(SnapshotCell, UpdatesFromManyThreadsAreAllAppliedWhileReadersTakeWholeSnapshots) {
  struct Counts {
    std::vector<int> byWriter = std::vector<int>(4, 0);
    int total = 0;
  };
  SnapshotCell<Counts> cell;
  constexpr int kUpdates = 500;
  std::vector<std::thread> threads;
  for (int writer = 0; writer < 4; ++writer)
    threads.emplace_back([&cell, writer] {
      for (int i = 0; i < kUpdates; ++i)
        cell.update([writer](const Counts& now) {
          Counts next = now;
          ++next.byWriter[writer];
          ++next.total;
          return next;
        });
    });
  int torn = 0, backwards = 0;
  for (int reader = 0; reader < 2; ++reader)
    threads.emplace_back([&cell, &torn, &backwards, reader] {
      int last = 0;
      for (int i = 0; i < 2000; ++i) {
        const auto snapshot = cell.load();
        int sum = 0;
        for (int count : snapshot->byWriter) sum += count;
        if (reader == 0) {
          torn += sum != snapshot->total;
          backwards += snapshot->total < last;
        }
        last = snapshot->total;
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(backwards, 0);
  EXPECT_EQ(cell.load()->total, 4 * kUpdates);
  cell.publish(Counts{});
  EXPECT_EQ(cell.load()->total, 0);
}

}  // namespace

#include "services/project/largest_first_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using corvane::services::LargestFirstQueue;

// Everything still in the queue, in the order takers get it.
std::vector<std::size_t> drain(LargestFirstQueue& queue) {
  queue.close();
  std::vector<std::size_t> taken;
  while (std::optional<std::size_t> item = queue.take()) taken.push_back(*item);
  return taken;
}

TEST(LargestFirstQueue, TheLargestWaitingItemGoesFirstAndEqualSizesInOfferOrder) {
  LargestFirstQueue queue;
  const std::vector<std::int64_t> sizes = {5, 0, 9, 5, 9, 1};
  for (std::size_t i = 0; i < sizes.size(); ++i) queue.offer(i, sizes[i]);
  EXPECT_EQ(queue.take(), 2u);
  queue.offer(6, 7);  // offered while others are taken
  queue.offer(7, 100);
  EXPECT_EQ(drain(queue), (std::vector<std::size_t>{7, 4, 6, 0, 3, 5, 1}));
  EXPECT_EQ(queue.take(), std::nullopt);
}

// Waiting for an item ends with one offered or with the close; the close ends every wait.
TEST(LargestFirstQueue, WaitersWakeForAnOfferOrTheClose) {
  LargestFirstQueue queue;
  std::optional<std::size_t> taken;
  bool itemWaited = false;
  bool closedEmpty = true;
  std::thread taker([&] { taken = queue.take(); });
  queue.offer(3, 10);
  taker.join();
  EXPECT_EQ(taken, 3u);
  std::thread watcher([&] { itemWaited = queue.waitForWaitingItem(); });
  queue.offer(4, 20);
  watcher.join();
  std::thread lastTaker([&] {
    queue.take();
    taken = queue.take();
  });
  queue.close();
  lastTaker.join();
  closedEmpty = queue.waitForWaitingItem();
  EXPECT_TRUE(itemWaited);
  EXPECT_FALSE(closedEmpty);
  EXPECT_EQ(taken, std::nullopt);
}

// Restricted, takers get the one item named, once it is offered and only while it waits; lifted,
// the largest again; cleared, nothing.
TEST(LargestFirstQueue, ARestrictedQueueHandsOutTheNamedItemAlone) {
  LargestFirstQueue queue;
  queue.offer(0, 1);
  queue.offer(1, 50);
  queue.restrictTo(2);
  EXPECT_EQ(queue.tryTake(), std::nullopt);  // not offered yet
  std::optional<std::size_t> taken;
  std::thread taker([&] { taken = queue.take(); });
  queue.offer(2, 10);
  taker.join();
  EXPECT_EQ(taken, 2u);
  queue.offer(3, 99);
  EXPECT_EQ(queue.tryTake(), std::nullopt);  // taken already: the others wait
  queue.restrictTo(0);
  EXPECT_EQ(queue.tryTake(), 0u);
  queue.lift();
  EXPECT_EQ(queue.tryTake(), 3u);
  queue.clear();
  EXPECT_EQ(queue.take(), std::nullopt);
  EXPECT_EQ(drain(queue), (std::vector<std::size_t>{}));
}

}  // namespace

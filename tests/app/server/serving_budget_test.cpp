#include "app/server/serving_budget.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace {

using namespace corvane::app::server;

bool woken(LoopWaker& loop) {
  pollfd readable{loop.fd(), POLLIN, 0};
  return ::poll(&readable, 1, 0) == 1 && (loop.take() & LoopWaker::kRoomForLarge) != 0;
}

// Large requests of two loops share one budget: the first in arrival order reads past a full
// budget while no other is answered, the second waits, and its own loop is woken once there is room.
TEST(ServingBudget, LargeRequestsOfAllLoopsShareTheWorkBudgetInArrivalOrder) {
  ServingBudget budget(ServingLimits{.workBytes = 100});
  LoopWaker first("test");
  LoopWaker second("test");
  budget.addLoop(first);
  budget.addLoop(second);

  auto early = budget.enterLargeQueue(first);
  auto late = budget.enterLargeQueue(second);
  budget.addWorkBytes(150);
  EXPECT_FALSE(budget.pauseIfNoRoom(early));
  EXPECT_TRUE(budget.pauseIfNoRoom(late));

  budget.leaveLargeQueue(early, true);  // whole, and answered now
  EXPECT_FALSE(budget.resumeIfRoom(late));
  EXPECT_FALSE(woken(second));

  budget.releaseWork(150, true);
  EXPECT_TRUE(woken(second));
  EXPECT_FALSE(woken(first));
  EXPECT_TRUE(budget.resumeIfRoom(late));
  budget.leaveLargeQueue(late, false);
}

// Open connections are bounded for all loops together, with room beyond it for each one that
// another loop is closing; the loop asked to close is the one whose idle connection waited longest.
TEST(ServingBudget, ConnectionsAreBoundedForAllLoops) {
  ServingBudget budget(ServingLimits{.maxConnections = 2});
  LoopWaker first("test");
  LoopWaker second("test");
  budget.addLoop(first);
  budget.addLoop(second);
  EXPECT_TRUE(budget.openConnection(false));
  EXPECT_TRUE(budget.openConnection(false));
  EXPECT_FALSE(budget.openConnection(false));
  EXPECT_EQ(budget.loopWithOldestIdle(), nullptr);
  first.oldestIdleSince = 20;
  second.oldestIdleSince = 10;
  EXPECT_EQ(budget.loopWithOldestIdle(), &second);
  EXPECT_TRUE(budget.openConnection(true));
  EXPECT_TRUE(budget.openConnection(true));
  EXPECT_FALSE(budget.openConnection(true));
  budget.closeConnection();
  EXPECT_TRUE(budget.openConnection(true));
}

}  // namespace

#include "app/server/transfer_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace corvane::app::server;
using namespace std::chrono_literals;
using Verdict = TransferPace::Verdict;

// Windows of 10 s that must move 100 bytes a second, less 10 bytes that a window may not show.
const ServingLimits limits{.rateWindow = 10s, .minimumRate = 100, .paceStep = 10};

struct Window {
  std::size_t bytes;
  std::chrono::seconds pausedBefore = 0s;  // held up by the server, not the client
};

struct Case {
  const char* name;
  std::vector<Window> windows;
  Verdict last;  // the verdict on the last window; every one before it moves
};

// A transfer is given up only when it moves too little in a window: one that keeps the pace goes
// on however long it takes in all, and time the server holds it up does not count.
TEST(TransferPace, GivesUpATransferTooSlowInAWindowOnly) {
  const Case cases[] = {
      {"fast", {{5000}, {5000}, {5000}, {5000}}, Verdict::Moving},
      {"stalls", {{5000}, {5000}, {989}}, Verdict::TooSlow},
      {"a step short of the pace", {{5000}, {990}}, Verdict::Moving},
      {"nothing at all", {{0}}, Verdict::TooSlow},
      {"steady at the pace, for long", std::vector<Window>(100, {1000}), Verdict::Moving},
      {"held up by the server between windows", {{1000}, {1000, 100s}, {1000, 100s}, {989, 100s}}, Verdict::TooSlow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferPace pace;
    TransferPace::Clock::time_point now{};
    pace.resume(now);
    for (std::size_t i = 0; i < c.windows.size(); ++i) {
      const Window& window = c.windows[i];
      if (window.pausedBefore > 0s) {
        pace.pause();
        EXPECT_FALSE(pace.running());
        now += window.pausedBefore;
        pace.resume(now);
      }
      EXPECT_EQ(pace.windowEnd(limits), now + limits.rateWindow);
      pace.moved(window.bytes);
      now += limits.rateWindow;
      EXPECT_EQ(pace.check(now, limits), i + 1 == c.windows.size() ? c.last : Verdict::Moving) << i;
    }
  }
}

}  // namespace

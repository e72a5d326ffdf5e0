#include "services/threads/request_work.h"

#include <chrono>
#include <thread>

namespace corvane::services {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> running{0};
// When the last request's work ended, in the clock's ticks.
std::atomic<Clock::rep> lastEnded{0};

// How long work ahead sleeps before it looks again: no lock is shared with the requests to wake it.
constexpr std::chrono::milliseconds kLookAgain{2};
// The longest that work ahead waits for the requests before its next step.
constexpr int kLooksAtMost = 25;
// How long work ahead stays stopped after a request's work ends: requests come in bursts (one per
// keystroke, per pointer move, one after another from a script), and the next of a burst then
// finds it stopped rather than stopping it.
constexpr std::chrono::milliseconds kGrace{10};

bool requestsRunOrRan() {
  if (running.load() > 0) return true;
  return Clock::now().time_since_epoch().count() - lastEnded.load() <
         std::chrono::duration_cast<Clock::duration>(kGrace).count();
}

}  // namespace

RequestWork::RequestWork() { ++running; }
RequestWork::~RequestWork() {
  // Set before the count falls, so that no look finds neither.
  lastEnded.store(Clock::now().time_since_epoch().count());
  --running;
}

void waitWhileRequestsRun(const std::atomic<bool>& stopping) {
  for (int looks = 0; looks < kLooksAtMost && !stopping.load() && requestsRunOrRan(); ++looks)
    std::this_thread::sleep_for(kLookAgain);
}

}  // namespace corvane::services

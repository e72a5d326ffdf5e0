#include "services/threads/request_work.h"

#include <chrono>
#include <thread>

namespace corvane::services {
namespace {

std::atomic<int> running{0};

// How long work ahead sleeps before it looks again: no lock is shared with the requests to wake it.
constexpr std::chrono::milliseconds kLookAgain{2};
// The longest that work ahead waits for the requests before its next step.
constexpr int kLooksAtMost = 25;

}  // namespace

RequestWork::RequestWork() { ++running; }
RequestWork::~RequestWork() { --running; }

void waitWhileRequestsRun(const std::atomic<bool>& stopping) {
  for (int looks = 0; looks < kLooksAtMost && running.load() > 0 && !stopping.load(); ++looks)
    std::this_thread::sleep_for(kLookAgain);
}

}  // namespace corvane::services

#include "services/threads/request_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace corvane::services {
namespace {

// Work ahead goes on once no request's work runs, and while one runs only when it is stopping.
TEST(RequestWork, WorkAheadWaitsWhileARequestRuns) {
  std::atomic<bool> stopping{false};
  waitWhileRequestsRun(stopping);  // none runs: returns at once

  std::optional<RequestWork> request;
  request.emplace();
  std::atomic<bool> passed{false};
  std::thread ahead([&] {
    waitWhileRequestsRun(stopping);
    passed = true;
  });
  // Whatever the thread did so far, it cannot have passed while the request runs.
  EXPECT_FALSE(passed.load());
  request.reset();
  ahead.join();
  EXPECT_TRUE(passed.load());

  request.emplace();
  stopping = true;
  waitWhileRequestsRun(stopping);  // stopping: returns although a request runs
}

}  // namespace
}  // namespace corvane::services

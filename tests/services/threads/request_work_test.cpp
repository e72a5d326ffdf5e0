#include "services/threads/request_work.h"

#include <gtest/gtest.h>

#include <atomic>

namespace corvane::services {
namespace {

// Work ahead goes on at once where no request's work runs, or where it is stopping; while one runs
// it is held back for a while, not for ever (else this would hang).
TEST(RequestWork, WorkAheadIsHeldBackWhileARequestRunsButNotForEver) {
  std::atomic<bool> stopping{false};
  waitWhileRequestsRun(stopping);
  {
    const RequestWork request;
    const RequestWork another;
    waitWhileRequestsRun(stopping);
    stopping = true;
    waitWhileRequestsRun(stopping);
  }
  stopping = false;
  waitWhileRequestsRun(stopping);
}

}  // namespace
}  // namespace corvane::services

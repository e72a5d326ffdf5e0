#pragma once

// Work that answers a request, told apart from work done ahead of the requests: while a request's
// work runs, and for a short while after, work done ahead waits between its steps, so that it
// seldom holds what a request would wait for (an allocator's arena that the two threads share) on
// a thread of lower priority, nor takes the cores, caches and memory bandwidth a request runs on.
// It waits a while at most: requests sent back to back would otherwise hold it back for good, and
// each would then make the tables it was to find made.

#include <atomic>

namespace corvane::services {

// Marks its thread's work as a request's for as long as it lives.
class RequestWork {
 public:
  RequestWork();
  ~RequestWork();
  RequestWork(const RequestWork&) = delete;
  RequestWork& operator=(const RequestWork&) = delete;
};

// Returns once no request's work runs nor ended a moment ago, once `stopping` is set, or after a
// while.
void waitWhileRequestsRun(const std::atomic<bool>& stopping);

}  // namespace corvane::services

#pragma once

// Work that answers a request, told apart from work done ahead of the requests: while a request's
// work runs, work done ahead waits between its steps, so that it holds nothing a request would wait
// for (an allocator's arena that the two threads share, a table being made) on a thread of lower
// priority.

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

// Returns once no request's work runs, or once `stopping` is set.
void waitWhileRequestsRun(const std::atomic<bool>& stopping);

}  // namespace corvane::services

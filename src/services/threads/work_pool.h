#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "services/threads/pooled_stack_thread.h"

namespace corvane::services {

// Runs `work(k)` once for every k in [0, count) on at most `threads` threads, handing out the
// indices in increasing order. Work that should end early checks its own flag and returns. The
// threads are joined by `wait` or on destruction, so whatever `work` uses must outlive the pool.
class WorkPool {
 public:
  WorkPool(std::size_t count, int threads, std::function<void(std::size_t)> work);
  void wait() { threads_.clear(); }

 private:
  std::function<void(std::size_t)> work_;
  std::size_t count_;
  std::atomic<std::size_t> next_{0};
  std::vector<PooledStackThread> threads_;  // last: joined before the rest goes
};

}  // namespace corvane::services

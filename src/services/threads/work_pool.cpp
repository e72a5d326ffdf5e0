/*
 * Workers share one atomic counter: each takes the next index with `next_++` and stops once it
 * reaches `count_`.
 */
#include "services/threads/work_pool.h"

#include <algorithm>
#include <utility>

namespace corvane::services {

WorkPool::WorkPool(std::size_t count, int threads, std::function<void(std::size_t)> work)
    : work_(std::move(work)), count_(count) {
  // Never more threads than indices: 8 threads for 3 indices start 3.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
  threads_.reserve(n);
  for (std::size_t t = 0; t < n; ++t) {
    threads_.emplace_back([this] {
      for (std::size_t k = next_++; k < count_; k = next_++) work_(k);
    });
  }
}

}  // namespace corvane::services

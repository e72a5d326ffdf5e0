#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>

#include "services/threads/work_pool.h"

namespace corvane::services {

// Runs `work(k)` once for every k in [0, count) on at most `threads` threads, the caller waiting for
// all of them. Where no thread can be started, the indices left run here; the
// first exception that a `work` throws is thrown here once every index is done or abandoned.
template <class Work>
void forEachIndexOnThreads(std::size_t count, int threads, const Work& work) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto drain = [&] {
    for (std::size_t k = next++; k < count && !failed; k = next++) {
      try {
        work(k);
      } catch (...) {
        std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        failed = true;
      }
    }
  };
  const std::size_t helpers = std::min(count, static_cast<std::size_t>(std::max(threads, 1))) - (count > 0 ? 1 : 0);
  if (helpers > 0) {
    try {
      // The calling thread drains too, beside the helpers.
      WorkPool pool(helpers, static_cast<int>(helpers), [&](std::size_t) { drain(); });
      drain();
      pool.wait();
    } catch (const std::system_error&) {
    }
  }
  drain();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace corvane::services

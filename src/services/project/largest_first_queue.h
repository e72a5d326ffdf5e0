#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace corvane::services {

// Hands the files of a batch from the thread that finds them to the threads that parse them, while
// the search still runs: the largest file offered and not yet taken goes first, so that no big file
// is left to the end of a parallel run; equal sizes go in the order offered.
class LargestFirstQueue {
 public:
  void offer(std::size_t item, std::int64_t size);
  // No more offers: once the queue is empty, takers get nothing.
  void close();
  // The next item, waiting for one; nothing once the queue is closed and empty.
  std::optional<std::size_t> take();
  // Waits until an item waits to be taken (true) or the queue is closed and empty (false).
  bool waitForWaitingItem();

 private:
  std::mutex mutex_;
  std::condition_variable offered_;  // for takers, one woken per offer
  std::condition_variable watched_;  // for those that only wait for an item
  std::vector<std::pair<std::int64_t, std::size_t>> heap_;  // size and item
  bool closed_ = false;
};

}  // namespace corvane::services

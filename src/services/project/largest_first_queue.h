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
// is left to the end of a parallel run; equal sizes go in the order offered. Items are small
// numbers (the files' places in the batch), each offered once.
class LargestFirstQueue {
 public:
  void offer(std::size_t item, std::int64_t size);
  // No more offers: once the queue is empty, takers get nothing.
  void close();
  // Drops every waiting item and closes: takers get nothing from now on.
  void clear();
  // The next item, waiting for one; nothing once the queue is closed and empty.
  std::optional<std::size_t> take();
  // The next item if one may be taken now, without waiting.
  std::optional<std::size_t> tryTake();
  // Waits until an item waits to be taken (true) or the queue is closed and empty (false).
  bool waitForWaitingItem();

  // Until `lift`, takers get `item` alone, once it is offered and while it waits, and otherwise
  // wait: the rest is held back while those who use the items catch up with it.
  void restrictTo(std::size_t item);
  void lift();

 private:
  // Whether a taker gets an item now; with the mutex held.
  bool takeable() const;
  std::size_t takeLocked();
  bool waits(std::size_t item) const { return item < taken_.size() && taken_[item] == 0; }

  std::mutex mutex_;
  std::condition_variable offered_;  // for takers
  std::condition_variable watched_;  // for those that only wait for an item
  std::vector<std::pair<std::int64_t, std::size_t>> heap_;  // size and item; items taken out of turn stay until on top
  std::vector<char> taken_;                                  // by item, once offered: 1 when taken
  std::size_t waiting_ = 0;                                  // offered and not taken
  std::optional<std::size_t> only_;                          // the one item takers get, while restricted
  bool closed_ = false;
};

}  // namespace corvane::services

#pragma once

// The requests that workers are still answering: shutdown is answered only once every request
// received before it has been.

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace corvane::app::lsp {

class RequestsInFlight {
 public:
  void started() {
    std::lock_guard lock(mutex_);
    ++count_;
  }
  void finished() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0) none_.notify_all();
  }
  void waitForNone() {
    std::unique_lock lock(mutex_);
    none_.wait(lock, [this] { return count_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable none_;
  std::size_t count_ = 0;
};

}  // namespace corvane::app::lsp

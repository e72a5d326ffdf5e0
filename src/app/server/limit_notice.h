#pragma once

// One line on standard error when a limit of the server is reached, at most once a minute: a
// limit that holds for a while, or is reached again and again under load, is not a flood of lines.

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "app/server/thread_guard.h"

namespace corvane::app::server {

class LimitNotice {
 public:
  explicit LimitNotice(std::string text) : text_(std::move(text)) {}
  // Callable from any thread.
  void reached() {
    auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    if (last_ && now - *last_ < std::chrono::minutes(1)) return;
    last_ = now;
    reportFailure(text_);
  }

 private:
  std::string text_;
  std::mutex mutex_;
  std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace corvane::app::server

#pragma once

// How a request or an answer moves while the server waits on its client. A transfer that moves
// too little in one window, or takes longer in all than its size allows, is given up: a client
// that trickles a large request, or takes a large answer a byte at a time, would otherwise keep
// its share of the server's room for as long as it liked, each byte putting off the idle limit.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "app/server/serving_limits.h"

namespace corvane::app::server {

class TransferPace {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Verdict : std::uint8_t { Moving, TooSlow, TooLong };

  // The server waits on the client from `now`: a window starts.
  void resume(Clock::time_point now);
  // The server, not the client, holds the transfer up from `now`: that time does not count.
  void pause(Clock::time_point now);
  void moved(std::size_t bytes) {
    windowBytes_ += bytes;
    totalBytes_ += bytes;
  }
  bool running() const { return running_; }
  Clock::time_point windowEnd(const ServingLimits& limits) const { return windowStart_ + limits.rateWindow; }
  // Once the window has ended: whether the transfer moved enough in it and is within its time;
  // if so, the next window starts at `now`.
  Verdict check(Clock::time_point now, const ServingLimits& limits);

 private:
  bool running_ = false;
  Clock::time_point windowStart_;
  Clock::duration before_{};  // waited on the client before this window
  std::size_t windowBytes_ = 0;
  std::size_t totalBytes_ = 0;
};

}  // namespace corvane::app::server

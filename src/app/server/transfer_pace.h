#pragma once

// How a request or an answer moves while the server waits on its client. A transfer that moves
// too little in one window is given up: a client that trickles a large request, or takes a large
// answer a byte at a time, would otherwise keep its share of the server's room for as long as it
// liked, each byte putting off the idle limit. One that keeps the pace goes on however long it
// takes: when the room it holds is wanted, the server makes it give way.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "app/server/serving_limits.h"

namespace corvane::app::server {

class TransferPace {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Verdict : std::uint8_t { Moving, TooSlow };

  // The server waits on the client from `now`: a window starts.
  void resume(Clock::time_point now);
  // The server, not the client, holds the transfer up: that time does not count.
  void pause() { running_ = false; }
  void moved(std::size_t bytes) { windowBytes_ += bytes; }
  bool running() const { return running_; }
  Clock::time_point windowEnd(const ServingLimits& limits) const { return windowStart_ + limits.rateWindow; }
  // Once the window has ended: whether the transfer moved enough in it; if so, the next window
  // starts at `now`.
  Verdict check(Clock::time_point now, const ServingLimits& limits);

 private:
  bool running_ = false;
  Clock::time_point windowStart_;
  std::size_t windowBytes_ = 0;
};

}  // namespace corvane::app::server

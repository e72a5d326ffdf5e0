#include "app/server/transfer_pace.h"

namespace corvane::app::server {

void TransferPace::resume(Clock::time_point now) {
  running_ = true;
  windowStart_ = now;
  windowBytes_ = 0;
}

void TransferPace::pause(Clock::time_point now) {
  if (!running_) return;
  before_ += now - windowStart_;
  running_ = false;
}

TransferPace::Verdict TransferPace::check(Clock::time_point now, const ServingLimits& limits) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const Clock::duration waited = before_ + (now - windowStart_);
  const Milliseconds window = now - windowStart_;
  const Milliseconds taken = waited;
  const Milliseconds allowed =
      Milliseconds(limits.transferTime) +
      std::chrono::duration<double>(static_cast<double>(totalBytes_) / static_cast<double>(limits.transferRate));
  if (taken > allowed) return Verdict::TooLong;
  if (static_cast<double>(windowBytes_) < static_cast<double>(limits.minimumRate) * window.count() / 1000)
    return Verdict::TooSlow;
  before_ = waited;
  resume(now);
  return Verdict::Moving;
}

}  // namespace corvane::app::server

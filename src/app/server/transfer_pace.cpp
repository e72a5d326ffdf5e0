/*
 * Judges a transfer by the bytes it moved in the current window.
 */
#include "app/server/transfer_pace.h"

namespace corvane::app::server {

void TransferPace::resume(Clock::time_point now) {
  running_ = true;
  windowStart_ = now;
  windowBytes_ = 0;
}

TransferPace::Verdict TransferPace::check(Clock::time_point now, const ServingLimits& limits) {
  const std::chrono::duration<double> window = now - windowStart_;
  // By default a 20 s window asks for 320 KiB; less the 64 KiB allowance, 256 KiB is enough.
  if (static_cast<double>(windowBytes_ + limits.paceStep) < static_cast<double>(limits.minimumRate) * window.count())
    return Verdict::TooSlow;
  resume(now);
  return Verdict::Moving;
}

}  // namespace corvane::app::server

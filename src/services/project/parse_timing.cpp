/*
 * Reads the monotonic clock, turns pairs of readings into normalised durations, and prints or
 * compares those.
 */
#include "services/project/parse_timing.h"

#include <cstdio>

namespace corvane::services {

timespec monotonicNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

Elapsed elapsedBetween(const timespec& start, const timespec& end) {
  constexpr std::int64_t kBillion = 1'000'000'000;
  std::int64_t seconds = static_cast<std::int64_t>(end.tv_sec) - static_cast<std::int64_t>(start.tv_sec);
  std::int64_t nanoseconds = static_cast<std::int64_t>(end.tv_nsec) - static_cast<std::int64_t>(start.tv_nsec);
  // Integer division truncates toward zero, so negative differences need this rounding down: from
  // 1.9 s to 2.1 s, 1 s and -800,000,000 ns carry -1, leaving 0 s and 200,000,000 ns.
  std::int64_t carry = nanoseconds >= 0 ? nanoseconds / kBillion : -((-nanoseconds + kBillion - 1) / kBillion);
  return {seconds + carry, nanoseconds - carry * kBillion};
}

std::string formatSeconds(Elapsed elapsed) {
  double seconds = static_cast<double>(elapsed.seconds) + static_cast<double>(elapsed.nanoseconds) * 1e-9;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", seconds);
  return text;
}

bool longerThan(Elapsed a, Elapsed b) {
  // Correct only for normalised values, where nanoseconds never outweigh a second.
  return a.seconds != b.seconds ? a.seconds > b.seconds : a.nanoseconds > b.nanoseconds;
}

}  // namespace corvane::services

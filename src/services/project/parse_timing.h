#pragma once

// Monotonic-clock timings and how they are shown.

#include <cstdint>
#include <ctime>
#include <string>

namespace corvane::services {

// A difference of two clock readings, nanoseconds within 0 to 999,999,999.
struct Elapsed {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;

  bool operator==(const Elapsed&) const = default;
};

timespec monotonicNow();

// end - start, field by field, then normalised by floor division.
Elapsed elapsedBetween(const timespec& start, const timespec& end);

// Seconds with exactly four decimals: "0.0421", "2.0000", "61.2000".
std::string formatSeconds(Elapsed elapsed);

// Longer first, seconds then nanoseconds.
bool longerThan(Elapsed a, Elapsed b);

}  // namespace corvane::services

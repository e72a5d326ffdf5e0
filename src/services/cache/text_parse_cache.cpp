/*
 * Supplies the text cache's default hash and its rate-limited notice about results too large to
 * keep.
 */
#include "services/cache/text_parse_cache.h"

#include <errno.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>

namespace corvane::services {

std::uint64_t textHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

void noteResultTooLarge(std::size_t bytes, std::size_t byteBudget) {
  using Clock = std::chrono::steady_clock;
  static std::mutex mutex;
  static std::optional<Clock::time_point> last;
  const auto now = Clock::now();
  {
    // The lock covers only the time check, so a slow write to standard error holds up no other
    // caller. The first call finds no earlier time and writes.
    std::lock_guard lock(mutex);
    if (last && now - *last < std::chrono::minutes(1)) return;
    last = now;
  }
  constexpr double kMiB = 1 << 20;
  std::fprintf(stderr, "%s: a parse holding %.1f MiB is larger than the parse cache's budget of %.1f MiB: not cached\n",
               program_invocation_short_name, static_cast<double>(bytes) / kMiB, static_cast<double>(byteBudget) / kMiB);
}

}  // namespace corvane::services

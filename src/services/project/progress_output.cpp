/*
 * Writes timing lines and the in-place progress line to the caller's stream, leaving flushing to
 * the caller.
 */
#include "services/project/progress_output.h"

#include <algorithm>

namespace corvane::services {

void printFileTiming(std::ostream& out, const TimedParse& timed) {
  out << "(" << formatSeconds(timed.elapsed) << "s) " << timed.file << "\n";
}

void printSlowestFiles(std::ostream& out, const std::vector<TimedParse>& timings, std::size_t count) {
  // Entries are taken in the order given, so the caller sorts them first.
  std::size_t shown = std::min(count, timings.size());
  for (std::size_t i = 0; i < shown; ++i) printFileTiming(out, timings[i]);
}

bool compareByTimeDescending(const TimedParse& a, const TimedParse& b) { return longerThan(a.elapsed, b.elapsed); }

void printProgress(std::ostream& out, std::size_t done, std::size_t total, std::string_view file) {
  // Clearing first keeps the tail of a longer previous name from showing.
  out << cursorToLineStart << clearToLineEnd << "(" << done << " of " << total << ") " << file;
}

}  // namespace corvane::services

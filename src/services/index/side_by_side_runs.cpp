#include "services/index/side_by_side_runs.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "services/project/processor_count.h"
#include "services/threads/parallel_sort.h"

namespace corvane::services {

namespace {
// Below this many declarations a run is not worth a thread of its own.
constexpr std::size_t kDeclarationsPerRun = 32768;
constexpr std::size_t kMostRuns = 8;
// Below this many bytes of text a search is not worth a thread of its own.
constexpr std::size_t kBytesPerRun = std::size_t{1} << 22;

std::size_t runsOf(std::size_t count, std::size_t perRun) {
  // Most parts and texts are small: one run, without asking the system for the cores each time.
  if (count / perRun <= 1) return 1;
  const auto cores = static_cast<std::size_t>(processorCount());
  return std::clamp<std::size_t>(count / perRun, 1, std::min(cores, kMostRuns));
}
}  // namespace

std::size_t declarationRuns(std::size_t items) { return runsOf(items, kDeclarationsPerRun); }

std::size_t textRuns(std::size_t bytes) { return runsOf(bytes, kBytesPerRun); }

void gatherRuns(std::size_t runs, const std::function<void(std::size_t)>& gather) {
  // What a run throws (out of memory, say) is thrown here, where one walk would have thrown it,
  // not left to end the process on the run's thread.
  std::vector<std::exception_ptr> failures(runs);
  runSideBySide(runs, [&](std::size_t k) {
    try {
      gather(k);
    } catch (...) {
      failures[k] = std::current_exception();
    }
  });
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace corvane::services

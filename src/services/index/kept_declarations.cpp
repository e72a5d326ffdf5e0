#include "services/index/kept_declarations.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "services/project/processor_count.h"
#include "services/threads/parallel_sort.h"

namespace corvane::services {

namespace {
// Below this many declarations a run is not worth a thread of its own.
constexpr std::size_t kDeclarationsPerRun = 32768;
constexpr std::size_t kMostRuns = 8;
}  // namespace

std::shared_ptr<const KeptDeclarations> noDeclarations() {
  static const std::shared_ptr<const KeptDeclarations> kNone = std::make_shared<const KeptDeclarations>();
  return kNone;
}

std::size_t declarationRuns(std::size_t items) {
  const auto cores = static_cast<std::size_t>(processorCount());
  return std::clamp<std::size_t>(items / kDeclarationsPerRun, 1, std::min(cores, kMostRuns));
}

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

SymbolTable joinedRuns(std::vector<SymbolRun> runs) {
  return SymbolTable(SymbolRun::joined(std::move(runs)));
}

}  // namespace corvane::services

/*
 * Parses the files on a worker pool while the calling thread prints their lines in input order.
 * The two sides meet in `outcomes`, one slot per path guarded by the mutex, and `finished` wakes
 * the printer. The first failure in path order ends the printing and is rethrown.
 */
#include "app/lint_command.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "app/lint_lines.h"
#include "services/project/file_batch.h"
#include "services/project/project_parse.h"
#include "services/project/processor_count.h"
#include "services/threads/work_pool.h"

namespace corvane::app {

namespace {

// What one file yields: its lines, or the failure to read it.
struct FileOutcome {
  // Tells a slot still waiting for its worker from a finished file without lines.
  bool ready = false;
  std::vector<std::string> lines;
  std::exception_ptr failure;
};

FileOutcome lintOneFile(const std::string& path, bool compact) {
  FileOutcome outcome;
  try {
    auto result = services::parseTextWithPath(path);
    outcome.lines = lintLines(*result, compact);
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  // Set after a failure too, or the printing thread would wait forever.
  outcome.ready = true;
  return outcome;
}

}  // namespace

void lintFiles(std::ostream& out, const std::vector<std::vector<std::string>>& expanded, bool compact) {
  std::vector<std::string> paths;
  for (const std::vector<std::string>& matches : expanded) paths.insert(paths.end(), matches.begin(), matches.end());
  if (paths.empty()) return;

  services::keepFreedMemory();
  // Holds indexes into `paths`: with {2, 0, 1}, job 0 parses paths[2] and fills outcomes[2], so
  // the printing order is unaffected.
  std::vector<std::size_t> order = services::largestFirst(paths);
  std::vector<FileOutcome> outcomes(paths.size());
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<bool> stopping{false};
  // Declared after everything its work uses, so it is joined before they go.
  services::WorkPool pool(order.size(), services::processorCount(), [&](std::size_t k) {
    // A skipped job leaves its slot unready, which is harmless because the printing loop has ended
    // by the time the flag is set.
    if (stopping) return;
    std::size_t i = order[k];
    FileOutcome outcome = lintOneFile(paths[i], compact);
    {
      // Only the move into the slot is locked, so parsing runs in parallel.
      std::lock_guard<std::mutex> lock(mutex);
      outcomes[i] = std::move(outcome);
    }
    finished.notify_one();  // only the printing thread waits
  });

  for (std::size_t i = 0; i < paths.size(); ++i) {
    FileOutcome outcome;
    {
      std::unique_lock<std::mutex> lock(mutex);
      // A wake-up may be for another slot, so the predicate checks this one; if it was filled
      // earlier, there is no wait at all.
      finished.wait(lock, [&] { return outcomes[i].ready; });
      // Moving the outcome out lets the printing go on without the lock.
      outcome = std::move(outcomes[i]);
    }
    if (outcome.failure) {
      // Has to come before the rethrow: unwinding joins the pool, and the flag lets the workers
      // pass over files not yet started.
      stopping = true;
      out.flush();
      std::rethrow_exception(outcome.failure);
    }
    for (const std::string& line : outcome.lines) out << line << '\n';
  }
}

}  // namespace corvane::app

#include "app/lint_command.h"

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "app/lint_lines.h"
#include "services/project/project_parse.h"
#include "services/project/processor_count.h"
#include "services/threads/work_pool.h"

namespace corvane::app {

namespace {

// What one file yields: its lines, or the failure to read it.
struct FileOutcome {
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
  outcome.ready = true;
  return outcome;
}

// The indices of the paths, largest file first, so that no big file is left to the end of a
// parallel run; a path whose size cannot be taken counts as empty (its read reports it).
std::vector<std::size_t> largestFirst(const std::vector<std::string>& paths) {
  std::vector<std::pair<off_t, std::size_t>> sized;
  sized.reserve(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    struct stat status {};
    sized.emplace_back(::stat(paths[i].c_str(), &status) == 0 ? status.st_size : 0, i);
  }
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::size_t> order;
  order.reserve(sized.size());
  for (const auto& entry : sized) order.push_back(entry.second);
  return order;
}

// A lint run is short: memory that one parse frees is kept for the next instead of being handed
// back to the system and faulted in again, and large texts are not mapped and unmapped one by one
// (each unmapping interrupts every core the run uses).
void keepFreedMemory() {
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_TOP_PAD, 16 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace

void lintFiles(std::ostream& out, const std::vector<std::vector<std::string>>& expanded, bool compact) {
  std::vector<std::string> paths;
  for (const std::vector<std::string>& matches : expanded) paths.insert(paths.end(), matches.begin(), matches.end());
  if (paths.empty()) return;

  keepFreedMemory();
  std::vector<std::size_t> order = largestFirst(paths);
  std::vector<FileOutcome> outcomes(paths.size());
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<bool> stopping{false};
  // Declared after everything its work uses, so it is joined before they go.
  services::WorkPool pool(order.size(), services::processorCount(), [&](std::size_t k) {
    if (stopping) return;
    std::size_t i = order[k];
    FileOutcome outcome = lintOneFile(paths[i], compact);
    {
      std::lock_guard<std::mutex> lock(mutex);
      outcomes[i] = std::move(outcome);
    }
    finished.notify_one();  // only the printing thread waits
  });

  for (std::size_t i = 0; i < paths.size(); ++i) {
    FileOutcome outcome;
    {
      std::unique_lock<std::mutex> lock(mutex);
      finished.wait(lock, [&] { return outcomes[i].ready; });
      outcome = std::move(outcomes[i]);
    }
    if (outcome.failure) {
      stopping = true;
      out.flush();
      std::rethrow_exception(outcome.failure);
    }
    for (const std::string& line : outcome.lines) out << line << '\n';
  }
}

}  // namespace corvane::app

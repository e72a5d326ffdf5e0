#include "app/lint_command.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "app/lint_lines.h"
#include "parser/design_file.h"
#include "services/io/read_bytes.h"
#include "services/project/processor_count.h"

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
    auto result = parser::runDesignFileParser(path, services::readFileBytes(path));
    outcome.lines = lintLines(*result, compact);
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  outcome.ready = true;
  return outcome;
}

}  // namespace

void lintFiles(std::ostream& out, const std::vector<std::vector<std::string>>& expanded, bool compact) {
  std::vector<std::string> paths;
  for (const std::vector<std::string>& matches : expanded) paths.insert(paths.end(), matches.begin(), matches.end());
  if (paths.empty()) return;

  std::vector<FileOutcome> outcomes(paths.size());
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopping{false};
  auto worker = [&] {
    for (std::size_t i = next++; i < paths.size() && !stopping; i = next++) {
      FileOutcome outcome = lintOneFile(paths[i], compact);
      {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes[i] = std::move(outcome);
      }
      finished.notify_all();
    }
  };
  std::size_t threadCount = std::min<std::size_t>(static_cast<std::size_t>(services::processorCount()), paths.size());
  std::vector<std::jthread> workers;  // joined before the outcomes go
  for (std::size_t t = 0; t < threadCount; ++t) workers.emplace_back(worker);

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

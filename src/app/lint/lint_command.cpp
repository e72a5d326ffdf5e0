#include "app/lint/lint_command.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "app/common/lint_inputs.h"
#include "app/lint/lint_lines.h"
#include "services/project/file_batch.h"
#include "services/project/largest_first_queue.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"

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

// Enough heap for the text and the parse of a large file.
constexpr std::size_t kPrefaultedHeap = std::size_t{1} << 19;
// And of stack for its deepest parse.
constexpr std::size_t kPrefaultedStack = std::size_t{1} << 18;

// The files of one run, parsed by worker threads that start while the search for files goes on,
// largest first among the files found so far.
class LintBatch {
 public:
  LintBatch(int threads, bool compact) : threads_(std::max(threads, 1)), compact_(compact) {}

  ~LintBatch() {
    stopping_ = true;
    queue_.close();
  }

  void add(std::string path, std::int64_t size) {
    // The search took the size of every file.
    std::int64_t order = size >= 0 ? size : services::orderingSize(path);
    std::size_t index;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      index = paths_.size();
      paths_.push_back(std::move(path));
      outcomes_.emplace_back();
    }
    queue_.offer(index, order);
    if (index == 1 && threads_ > 1) startWorkers();
  }

  // Prints every file's lines in the order added, once all are added. While the next file to print
  // is not ready, this thread parses files too. A file that could not be read does not keep the
  // others from their lines: the first such failure is thrown once they are all printed.
  void print(std::ostream& out) {
    queue_.close();
    std::size_t count;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      count = paths_.size();
    }
    bool prepared = false;
    std::exception_ptr firstFailure;
    for (std::size_t i = 0; i < count; ++i) {
      FileOutcome outcome;
      while (!ready(i)) {
        std::optional<std::size_t> index = queue_.take();  // closed: never waits
        if (!index) break;
        // The main thread's stack grows as it is used, so only its heap is mapped in.
        if (!prepared) services::prefaultThreadHeap(kPrefaultedHeap);
        prepared = true;
        lintIndex(*index);
      }
      {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return outcomes_[i].ready; });
        outcome = std::move(outcomes_[i]);
      }
      if (outcome.failure && !firstFailure) firstFailure = outcome.failure;
      for (const std::string& line : outcome.lines) out << line << '\n';
    }
    if (firstFailure) {
      out.flush();
      std::rethrow_exception(firstFailure);
    }
  }

 private:
  bool ready(std::size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    return outcomes_[index].ready;
  }

  // Starting a thread takes long on some machines (a third of a millisecond in a virtual machine),
  // so the searching thread starts only the first worker, once there is a second file, and the
  // workers start the others before they parse, while files wait to be parsed: the search goes on
  // meanwhile, and with the searching thread, which parses once the search is done, there are no
  // more threads than cores.
  void startWorkers() { startWorker(first_, threads_ - 2); }

  // `more` is how many workers this one's descendants make up. They are split between two
  // children, so that starting them all takes a few steps rather than one after another.
  void startWorker(std::jthread& slot, int more) {
    slot = std::jthread([this, more] {
      std::jthread left, right;  // joined before this worker ends
      const int rightMore = more > 1 ? (more - 2) / 2 : -1;
      const int leftMore = more - 1 - (rightMore + 1);
      if (more > 0 && !stopping_ && queue_.waitForWaitingItem()) {
        try {
          startWorker(left, leftMore);
          if (rightMore >= 0 && !stopping_ && queue_.waitForWaitingItem()) startWorker(right, rightMore);
        } catch (const std::system_error&) {
          // Fewer threads than cores still parse every file.
        }
      }
      work();
    });
  }

  void work() {
    services::prefaultThreadHeap(kPrefaultedHeap);
    services::prefaultThreadStack(kPrefaultedStack);
    while (std::optional<std::size_t> index = queue_.take()) {
      if (stopping_) return;
      lintIndex(*index);
    }
  }

  void lintIndex(std::size_t index) {
    std::string path;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      path = paths_[index];
    }
    FileOutcome outcome = lintOneFile(path, compact_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      outcomes_[index] = std::move(outcome);
    }
    finished_.notify_one();  // only the printing thread waits
  }

  int threads_;
  bool compact_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::string> paths_;  // with the outcomes, under the mutex
  std::vector<FileOutcome> outcomes_;
  services::LargestFirstQueue queue_;
  std::atomic<bool> stopping_{false};
  std::jthread first_;  // last: joined, with the workers it started, before the rest goes
};

}  // namespace

void lintPatterns(std::ostream& out, const std::vector<std::string>& patterns, bool compact) {
  services::keepFreedMemory();
  LintBatch batch(services::processorCount(), compact);
  forEachLintInput(patterns, [&](std::string path, std::int64_t size) { batch.add(std::move(path), size); });
  batch.print(out);
}

}  // namespace corvane::app

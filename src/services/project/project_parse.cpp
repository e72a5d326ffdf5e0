#include "services/project/project_parse.h"
#include "services/threads/work_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "services/project/group_by_key.h"
#include "services/project/progress_output.h"
#include "services/project/source_loading.h"

namespace corvane::services {
namespace {

// Hands finished file names from the parsing threads to the progress thread,
// one at a time: a put waits while the previous name is still unseen.
class OnePlaceSlot {
 public:
  void put(std::string file) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !item_ || closed_; });
    if (closed_) return;
    item_ = std::move(file);
    changed_.notify_all();
  }

  // The next name, or nothing once the slot is closed and empty.
  std::optional<std::string> take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return item_ || closed_; });
    std::optional<std::string> file = std::move(item_);
    item_.reset();
    changed_.notify_all();
    return file;
  }

  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> item_;
  bool closed_ = false;
};

// Shows "(k of total) file" for each finished file until all are shown or the slot closes.
void progressReporter(std::ostream& out, OnePlaceSlot& slot, std::size_t total) {
  for (std::size_t done = 1; done <= total; ++done) {
    std::optional<std::string> file = slot.take();
    if (!file) return;
    printProgress(out, done, total, *file);
    out.flush();
  }
}

// Parses the jobs, largest first, on `threads` threads; outcomes stay in job order.
std::vector<TimedParse> runParseJobs(DesignFileParser parse, int threads, std::vector<ParseJob>& jobs,
                                     OnePlaceSlot* progress) {
  std::vector<TimedParse> outcomes(jobs.size());
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  std::mutex failureMutex;
  WorkPool pool(jobs.size(), threads, [&](std::size_t i) {
    if (failed) return;
    ParseJob& job = jobs[i];
    try {
      timespec start = monotonicNow();
      ParseResultPtr result = parse(job.file, std::move(job.text));
      timespec end = monotonicNow();
      if (progress != nullptr) progress->put(job.file);
      outcomes[i] = {elapsedBetween(start, end), job.library, job.file, std::move(result)};
    } catch (...) {
      std::lock_guard lock(failureMutex);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  });
  pool.wait();
  if (failure) std::rethrow_exception(failure);
  return outcomes;
}

std::vector<LibraryParse> groupByLibrary(std::vector<TimedParse> outcomes) {
  std::vector<std::pair<std::string, std::pair<std::string, ParseResultPtr>>> entries;
  entries.reserve(outcomes.size());
  for (TimedParse& outcome : outcomes) {
    entries.push_back({std::move(outcome.library), {std::move(outcome.file), std::move(outcome.result)}});
  }
  std::vector<LibraryParse> libraries;
  for (auto& [library, files] : mapFoldHelper(std::move(entries))) libraries.push_back({library, std::move(files)});
  return libraries;
}

}  // namespace

std::vector<LibraryParse> parseProjectWith(DesignFileParser parse, int threads, const SourceKeys& keys,
                                           const std::vector<LibraryPaths>& libraryFiles, ParseReport* report) {
  if (report != nullptr) report->out << readingFilesBanner << std::flush;
  timespec readStart = monotonicNow();
  ReadSources sources = readSources(keys, libraryFiles);
  if (report != nullptr) {
    report->out << "Done (" << formatSeconds(elapsedBetween(readStart, monotonicNow())) << secondsCloser << "\n";
  }
  std::vector<ParseJob> jobs = orderedParseJobs(keys, std::move(sources));

  OnePlaceSlot slot;
  std::jthread progressThread;
  if (report != nullptr) {
    progressThread = std::jthread([&, total = jobs.size()] { progressReporter(report->out, slot, total); });
    report->out << "CPUs: " << threads << "\n" << std::flush;
  }
  timespec parseStart = monotonicNow();
  std::vector<TimedParse> outcomes;
  try {
    outcomes = runParseJobs(parse, threads, jobs, report != nullptr ? &slot : nullptr);
  } catch (...) {
    slot.close();
    throw;
  }
  if (report != nullptr) {
    // The last progress line is shown before the line is emptied.
    progressThread.join();
    report->out << cursorToLineStart << clearToLineEnd;
    report->out << "Parsing done (" << formatSeconds(elapsedBetween(parseStart, monotonicNow())) << secondsCloser
                << "\n";
    if (report->profile) {
      std::vector<TimedParse> slowest = outcomes;
      std::stable_sort(slowest.begin(), slowest.end(), compareByTimeDescending);
      report->out << "\n";
      printSlowestFiles(report->out, slowest, 10);
      report->out << "\n";
    }
  }
  return groupByLibrary(std::move(outcomes));
}

std::vector<std::pair<std::string, std::vector<parser::ParseError>>> collectParseResults(
    const std::vector<LibraryParse>& project) {
  std::vector<std::pair<std::string, std::vector<parser::ParseError>>> withErrors;
  for (const LibraryParse& library : project) {
    for (const auto& [file, result] : library.files) {
      std::vector<parser::ParseError> errors = result->recovered;
      if (result->mainError) errors.push_back(*result->mainError);
      if (!errors.empty()) withErrors.emplace_back(file, std::move(errors));
    }
  }
  return withErrors;
}

LibraryParse successfulParses(const LibraryParse& library) {
  LibraryParse kept{library.library, {}};
  for (const auto& entry : library.files) {
    if (entry.second->succeeded()) kept.files.push_back(entry);
  }
  return kept;
}

}  // namespace corvane::services

#include "services/project/project_parse.h"
#include "services/threads/work_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/io/terminal_codes.h"
#include "services/project/group_by_key.h"
#include "services/project/progress_output.h"
#include "services/project/source_loading.h"

namespace corvane::services {
namespace {

// Hands finished file names from the parsing threads to the progress thread. A put never waits:
// a parse never stalls on the terminal, and names that queue up are shown with one write.
class FinishedFiles {
 public:
  void put(std::string file) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    files_.push_back(std::move(file));
    changed_.notify_one();
  }

  // The names put since the last take, in the order put; none once closed and empty.
  std::vector<std::string> takeAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !files_.empty() || closed_; });
    return std::exchange(files_, {});
  }

  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> files_;
  bool closed_ = false;
};

// Shows "(k of total) file" for each finished file until all are shown or the queue closes.
void progressReporter(std::ostream& out, FinishedFiles& finished, std::size_t total) {
  std::size_t done = 0;
  while (done < total) {
    std::vector<std::string> files = finished.takeAll();
    if (files.empty()) return;
    for (const std::string& file : files) printProgress(out, ++done, total, file);
    out.flush();
  }
}

// Reads and parses the jobs, largest first, on `threads` threads; outcomes stay in job order. A file
// that can no longer be read (gone since it was sized), or a path that is no regular file any
// more, is left out, its outcome without result, and named on standard error once all have finished.
std::vector<TimedParse> runParseJobs(DesignFileParser parse, int threads, const SourceKeys& keys,
                                     std::vector<ParseJob>& jobs, FinishedFiles* progress) {
  std::vector<TimedParse> outcomes(jobs.size());
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  std::vector<UnreadFile> unread;
  std::mutex failureMutex;
  WorkPool pool(jobs.size(), threads, [&](std::size_t i) {
    if (failed) return;
    ParseJob& job = jobs[i];
    try {
      std::variant<std::string, NotASource> read;
      try {
        read = readSourceFile(keys.fileSystemPath(job.file), job.file);
      } catch (const IoError& readFailure) {
        std::lock_guard lock(failureMutex);
        unread.push_back({job.position, readFailure.what()});
        return;
      }
      if (const auto* other = std::get_if<NotASource>(&read)) {
        std::lock_guard lock(failureMutex);
        unread.push_back({job.position, skippedEntryText(job.file, other->kind)});
        return;
      }
      std::string text = std::get<std::string>(std::move(read));
      timespec start = monotonicNow();
      ParseResultPtr result = parse(job.file, std::move(text));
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
  reportUnreadFiles(std::move(unread));
  if (failure) std::rethrow_exception(failure);
  return outcomes;
}

std::vector<LibraryParse> groupByLibrary(std::vector<TimedParse> outcomes) {
  std::vector<std::pair<std::string, std::pair<std::string, ParseResultPtr>>> entries;
  entries.reserve(outcomes.size());
  for (TimedParse& outcome : outcomes) {
    if (!outcome.result) continue;  // not read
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
  std::vector<ParseJob> jobs = plannedParseJobs(keys, libraryFiles, threads);
  if (report != nullptr) {
    report->out << "Done (" << formatSeconds(elapsedBetween(readStart, monotonicNow())) << secondsCloser << "\n";
  }

  // The progress line is rewritten in place, which only a terminal shows as one line: elsewhere
  // there is none.
  const bool showProgress = report != nullptr && takesTerminalCodes(report->out);
  FinishedFiles finished;
  std::jthread progressThread;
  if (showProgress) progressThread = std::jthread([&, total = jobs.size()] { progressReporter(report->out, finished, total); });
  if (report != nullptr) report->out << "CPUs: " << threads << "\n" << std::flush;
  timespec parseStart = monotonicNow();
  std::vector<TimedParse> outcomes;
  try {
    outcomes = runParseJobs(parse, threads, keys, jobs, showProgress ? &finished : nullptr);
  } catch (...) {
    finished.close();
    throw;
  }
  if (showProgress) {
    // The last progress line is shown before the line is emptied; a file not read leaves its count unshown.
    finished.close();
    progressThread.join();
    report->out << cursorToLineStart << clearToLineEnd;
  }
  if (report != nullptr) {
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

std::vector<std::string> filesWithErrors(const std::vector<LibraryParse>& project) {
  std::vector<std::string> files;
  for (const LibraryParse& library : project)
    for (const auto& [file, result] : library.files)
      if (!result->succeeded() || !result->recovered.empty() || result->unreported.count > 0) files.push_back(file);
  return files;
}

LibraryParse successfulParses(const LibraryParse& library) {
  LibraryParse kept{library.library, {}};
  for (const auto& entry : library.files) {
    if (entry.second->succeeded()) kept.files.push_back(entry);
  }
  return kept;
}

}  // namespace corvane::services

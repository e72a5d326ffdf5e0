/*
 * Flattens the libraries into one list, sizes every file on a pool of threads, and returns the
 * readable ones as parse jobs, largest first. Files that fail are reported in list order once
 * sizing is over, and the others go on.
 */
#include "services/project/source_loading.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/threads/work_pool.h"

namespace corvane::services {

std::vector<SourcePair> pairLibraryFiles(const std::vector<LibraryPaths>& libraryFiles) {
  std::vector<SourcePair> pairs;
  for (const LibraryPaths& entry : libraryFiles) {
    for (const std::string& file : entry.paths) pairs.push_back({entry.library, file});
  }
  return pairs;
}

bool compareBySizeDescending(const ParseJob& a, const ParseJob& b) { return a.size > b.size; }

void reportUnreadFiles(std::vector<UnreadFile> files) {
  // Failures may be collected in any order by threads, so sorting makes the output repeatable.
  std::ranges::sort(files, {}, &UnreadFile::position);
  for (const UnreadFile& file : files) std::cerr << file.message << '\n';  // one file the project goes without
}

std::vector<ParseJob> plannedParseJobs(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles,
                                       int threads) {
  std::vector<SourcePair> pairs = pairLibraryFiles(libraryFiles);
  // Each task writes only to its own index in these presized vectors, so no lock is needed.
  std::vector<ParseJob> listed(pairs.size());
  std::vector<std::optional<std::string>> failures(pairs.size());
  // Keys resolve directories and sizes open files: system calls enough to be worth spreading.
  WorkPool pool(pairs.size(), threads, [&](std::size_t i) {
    ParseJob& job = listed[i];
    job.library = std::move(pairs[i].library);
    job.file = keys.keyOf(pairs[i].file);
    // Kept because sorting by size loses the list order, which later failure messages still need.
    job.position = i;
    try {
      auto size = sourceFileSizeAt(keys.fileSystemPath(job.file), job.file);
      if (const auto* other = std::get_if<NotASource>(&size))
        failures[i] = skippedEntryText(job.file, other->kind);
      else
        job.size = std::get<std::int64_t>(size);
    } catch (const IoError& failure) {
      // Only IoError becomes a message for this file.
      failures[i] = failure.what();
    }
  });
  // The slots may be read only after all tasks have finished.
  pool.wait();
  std::vector<ParseJob> jobs;
  std::vector<UnreadFile> unread;
  jobs.reserve(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (failures[i])
      unread.push_back({i, std::move(*failures[i])});
    else
      jobs.push_back(std::move(listed[i]));
  }
  reportUnreadFiles(std::move(unread));
  // Stable, so files of equal size stay in list order: sizes 5, 9, 5 at positions 0, 1, 2 come out
  // as 1, 0, 2.
  std::stable_sort(jobs.begin(), jobs.end(), compareBySizeDescending);
  return jobs;
}

}  // namespace corvane::services

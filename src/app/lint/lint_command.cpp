/*
 * Paths flow from the pattern search into an ordered batch, whose workers run lintOneFile, and the
 * outcomes come back one by one to the printing callback. A read failure travels inside its
 * outcome, so it cannot disturb the files around it and is thrown only after the printing.
 */
#include "app/lint/lint_command.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "app/batch/ordered_file_batch.h"
#include "app/findings/lint_lines.h"
#include "app/inputs/lint_inputs.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "services/threads/malloc_tuning.h"

namespace corvane::app {

namespace {

// What one file yields: its lines, or the failure to read it.
struct FileOutcome {
  // The file name is held once, and each tail is the rest of one line; the two are joined when
  // printed.
  LintLineTails lines;
  std::exception_ptr failure;
};

FileOutcome lintOneFile(const std::string& path, bool compact) {
  FileOutcome outcome;
  try {
    auto result = services::parseTextWithPath(path);
    // A parse that gives no result leaves both members empty: the file prints nothing and does not
    // count as failed.
    if (result) outcome.lines = lintLineTails(*result, compact);
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  return outcome;
}

// What a file's lines hold while they wait for their turn.
std::size_t outcomeBytes(const FileOutcome& outcome) {
  // Capacities are counted, not sizes, because they are what the strings and the vector really
  // hold.
  std::size_t bytes = outcome.lines.file.capacity() + outcome.lines.tails.capacity() * sizeof(std::string);
  for (const std::string& tail : outcome.lines.tails) bytes += tail.capacity();
  return bytes;
}

}  // namespace

bool lintPatterns(std::ostream& out, const std::vector<std::string>& patterns, bool compact,
                  const std::string& baseNote) {
  if (patterns.empty()) {
    reportNoInputs("lint");
    return false;
  }
  services::tuneMemoryForShortRun();
  OrderedFileBatch<FileOutcome> batch(
      services::processorCount(), [compact](const std::string& path) { return lintOneFile(path, compact); },
      outcomeBytes);
  InputsFound found =
      forEachLintInput(patterns, [&](std::string path, std::int64_t size) { batch.add(std::move(path), size); },
                       baseNote);
  std::exception_ptr firstFailure;
  batch.useInOrder([&](FileOutcome outcome) {
    // Outcomes arrive in path order, so the failure kept is that of the earliest path, not of the
    // first worker to fail.
    if (outcome.failure && !firstFailure) firstFailure = outcome.failure;
    for (const std::string& tail : outcome.lines.tails) out << outcome.lines.file << tail << '\n';
    // Once the output is lost, the files after it are not worth parsing.
    return out.good();
  });
  if (firstFailure) {
    // Pushes out the lines already written before the exception reaches the caller.
    out.flush();
    std::rethrow_exception(firstFailure);
  }
  // Reached only without a read failure; when a file is missing as well, the exception takes
  // precedence over this result.
  return !found.missingFile;
}

}  // namespace corvane::app

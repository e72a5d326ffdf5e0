#include "app/ctags/tags_command.h"

#include <exception>
#include <iterator>

#include "app/common/lint_inputs.h"
#include "app/common/ordered_file_batch.h"
#include "app/common/terminal_output.h"
#include "app/common/lint_lines.h"
#include "app/common/reported_failure.h"
#include "services/project/file_batch.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "services/tags/generate_tags.h"
#include "services/tags/tag_line.h"
#include "services/threads/parallel_sort.h"

namespace corvane::app {

namespace {

const std::string kDefaultTagsPattern = "**/*.vhd";
const std::string kDefaultTagsFile = "tags";

// What one file yields: its tag lines, the text of its failed parse, or the failure to read it.
struct FileTags {
  std::vector<std::string> lines;
  std::optional<std::string> parseFailure;
  std::exception_ptr failure;
};

FileTags tagOneFile(const services::TagKindConfig& kinds, const std::string& path) {
  FileTags outcome;
  try {
    // The tree goes as soon as its lines are made, so a run holds one tree per core at most.
    services::ParseResultPtr result = services::parseTextWithPath(path);
    if (!result) return outcome;  // no source file any more: skipped
    if (result->mainError) {
      outcome.parseFailure = plainParseErrorLine(path, *result->mainError);
    } else {
      outcome.lines = services::fileTagLines(kinds, *result);
    }
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  return outcome;
}

// Tags the files that `feed` hands to the function it is given, parsed on every core while the
// search for them goes on, with the outcome of parsing them one after the other: the first file in
// that order that fails decides, and the files after it are not needed.
template <class Feed>
TaggedFiles tagFilesFound(const services::TagKinds& kinds, Feed&& feed) {
  const services::TagKindConfig config = services::tagKindConfig(kinds);
  services::tuneMemoryForShortRun();
  OrderedFileBatch<FileTags> batch(services::processorCount(),
                                   [&config](const std::string& path) { return tagOneFile(config, path); });
  feed([&](std::string path, std::int64_t size) { batch.add(std::move(path), size); });
  std::vector<std::vector<std::string>> fileLines;
  std::size_t count = 0;
  FileTags failed;
  batch.useInOrder([&](FileTags outcome) {
    if (outcome.failure || outcome.parseFailure) {
      failed = std::move(outcome);
      return false;
    }
    count += outcome.lines.size();
    fileLines.push_back(std::move(outcome.lines));
    return true;
  });
  if (failed.failure) std::rethrow_exception(failed.failure);
  if (failed.parseFailure) return {{}, std::move(failed.parseFailure)};
  // Gathered once the count is known, so the list is not copied as it grows.
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::vector<std::string>& file : fileLines)
    lines.insert(lines.end(), std::make_move_iterator(file.begin()), std::make_move_iterator(file.end()));
  services::parallelSort(lines.begin(), lines.end(), services::processorCount());  // the byte order of sortTagLines, on every core
  return {std::move(lines), std::nullopt};
}

}  // namespace

services::TagKinds chooseTagKinds(const CTagsOptions& options, const services::Config* config) {
  if (options.tagsKinds) return services::TagKindString{*options.tagsKinds};
  if (config != nullptr && config->Tags) return *config->Tags;
  return services::TagKindString{std::string(services::kDefaultTagKinds)};
}

TaggedFiles tagFiles(const services::TagKinds& kinds, const std::vector<std::string>& paths) {
  return tagFilesFound(kinds, [&](const auto& add) {
    for (const std::string& path : paths) add(path, -1);
  });
}

CommandResult runTagsCommand(const CTagsOptions& options, const services::Config* config) {
  InputsFound found;
  TaggedFiles tagged = tagFilesFound(chooseTagKinds(options, config), [&](const auto& add) {
    found = forEachLintInput({options.tagsInput.value_or(kDefaultTagsPattern)}, add);
  });
  if (tagged.failure) return tagged.failure;
  // An empty tags file would hide that the pattern is wrong: the old one stays.
  if (found.files == 0) throw ReportedFailure();
  writeLinesOutput(options.tagsOutput.value_or(kDefaultTagsFile), tagged.lines, services::kTagsFileOverwrite);
  return std::nullopt;
}

}  // namespace corvane::app

#include "app/ctags/tags_command.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "app/batch/ordered_file_batch.h"
#include "app/failures/reported_failure.h"
#include "app/findings/lint_lines.h"
#include "app/findings/lint_report.h"
#include "app/inputs/lint_inputs.h"
#include "app/terminal/terminal_output.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "services/tags/generate_tags.h"
#include "services/tags/sorted_tag_lines.h"
#include "services/tags/tag_line.h"
#include "services/threads/malloc_tuning.h"
#include "services/threads/sorted_runs.h"

namespace corvane::app {

namespace {

// Those of the servers' default library, for `--recurse`.
const std::vector<std::string> kRecursePatterns = {"**/*.vhdl", "**/*.vhd"};
const std::string kRecurseShownAs = "**/*.vhdl, **/*.vhd";
const std::string kDefaultTagsFile = "tags";

// What one file yields: its tag lines (with the note on its first syntax error when the parse
// recovered from any, or the note that its name cannot stand in a tag line), the text of its
// failed parse, or the failure to read it.
struct FileTags {
  services::SortedTagLines lines;
  std::optional<std::string> note;
  std::optional<std::string> parseFailure;
  std::exception_ptr failure;
};

// "file:line:column: syntax error, tags after it may be missing", at the first error the parse
// recovered from: what the parser skipped to go on has no tags.
std::optional<std::string> syntaxErrorNote(const parser::ParseResult& result) {
  const parser::ParseError* first = nullptr;
  for (const parser::ParseError& error : result.recovered)
    if (first == nullptr || error.offset < first->offset) first = &error;
  if (first == nullptr) return std::nullopt;
  return shownFileName(result.fileName) + ":" + std::to_string(first->line) + ":" + std::to_string(first->col) +
         ": syntax error, tags after it may be missing";
}

FileTags tagOneFile(const services::TagKindConfig& kinds, const std::string& path) {
  FileTags outcome;
  if (!services::fitsTagLine(path)) {
    outcome.note =
        shownFileName(path) + ": left out, a tag line cannot name a file whose name holds a tab or a line break";
    return outcome;
  }
  try {
    // The tree goes as soon as its lines are made, so a run holds one tree per core at most.
    services::ParseResultPtr result = services::parseTextWithPath(path);
    if (!result) return outcome;  // no source file any more: skipped
    if (result->mainError) {
      outcome.parseFailure = plainParseErrorLine(path, *result->mainError);
    } else {
      // Sorted here, on the worker's core: the run's end only merges the sorted files.
      outcome.lines = services::SortedTagLines(services::fileTagLines(kinds, *result));
      outcome.note = syntaxErrorNote(*result);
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
  feed([&](std::string path, std::int64_t size, std::size_t rank = 0) { batch.add(std::move(path), size, rank); });
  services::SortedRuns<std::string_view> lines;  // the byte order of sortTagLines
  std::vector<services::SortedTagLines> texts;   // what the lines are in
  std::vector<std::string> notes;
  FileTags failed;
  batch.useInOrder([&](FileTags outcome) {
    if (outcome.failure || outcome.parseFailure) {
      failed = std::move(outcome);
      return false;
    }
    if (outcome.note) notes.push_back(std::move(*outcome.note));
    lines.add(outcome.lines.lines());
    texts.push_back(std::move(outcome.lines));
    return true;
  });
  if (failed.failure) std::rethrow_exception(failed.failure);
  if (failed.parseFailure) return {{}, {}, {}, std::move(failed.parseFailure)};
  return {lines.take(), std::move(texts), std::move(notes), std::nullopt};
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
  if (options.tagsKinds) {
    std::string unknown = services::unknownTagKindLetters(*options.tagsKinds);
    if (!unknown.empty()) {
      std::cerr << ("-k: " + services::unknownTagKindLettersText(unknown) + "\n") << std::flush;
      throw ReportedFailure();
    }
  }
  InputsFound found;
  TaggedFiles tagged = tagFilesFound(chooseTagKinds(options, config), [&](const auto& add) {
    if (options.tagsInput) {
      found = forEachLintInput({*options.tagsInput}, add);
    } else {
      found = forEachInputOfAll(kRecursePatterns, kRecurseShownAs, add);
    }
  });
  // On standard error, so that the tag stream of "-o -" holds tags only.
  if (tagged.failure) {
    std::cerr << (*tagged.failure + "\n") << std::flush;
    throw ReportedFailure();
  }
  // An empty tags file would hide that the pattern is wrong: the old one stays.
  if (found.files == 0) throw ReportedFailure();
  for (const std::string& note : tagged.notes) std::cerr << (note + "\n");
  std::cerr.flush();
  std::string output = options.tagsOutput.value_or(kDefaultTagsFile);
  // A file opens with the header lines its readers look for; a stream holds the tags alone, as
  // other tag generators write it.
  if (output != "-")
    tagged.lines.insert(tagged.lines.begin(), std::begin(services::kTagsFileHeader),
                        std::end(services::kTagsFileHeader));
  writeLinesOutput(output, tagged.lines, services::kTagsFileOverwrite);
  return std::nullopt;
}

}  // namespace corvane::app

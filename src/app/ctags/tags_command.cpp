#include "app/ctags/tags_command.h"

#include <atomic>
#include <exception>
#include <limits>

#include "app/ctags/fatal_error_text.h"
#include "app/common/lint_inputs.h"
#include "app/common/terminal_output.h"
#include "services/project/file_batch.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "services/tags/generate_tags.h"
#include "services/tags/tag_line.h"
#include "services/threads/work_pool.h"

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
    if (result->mainError) {
      outcome.parseFailure = parseErrorText(path, *result->mainError);
    } else {
      outcome.lines = services::fileTagLines(kinds, *result);
    }
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  return outcome;
}

}  // namespace

services::TagKinds chooseTagKinds(const CTagsOptions& options, const services::Config* config) {
  if (options.tagsKinds) return services::TagKindString{*options.tagsKinds};
  if (config != nullptr && config->Tags) return *config->Tags;
  return services::TagKindString{std::string(services::kDefaultTagKinds)};
}

TaggedFiles tagFiles(const services::TagKinds& kinds, const std::vector<std::string>& paths) {
  const services::TagKindConfig config = services::tagKindConfig(kinds);
  std::vector<FileTags> outcomes(paths.size());
  if (!paths.empty()) {
    services::keepFreedMemory();
    std::vector<std::size_t> order = services::largestFirst(paths);
    // Files after the first one that failed, in match order, are not needed.
    std::atomic<std::size_t> firstFailed{std::numeric_limits<std::size_t>::max()};
    services::WorkPool pool(order.size(), services::processorCount(), [&](std::size_t k) {
      std::size_t i = order[k];
      if (i > firstFailed) return;
      outcomes[i] = tagOneFile(config, paths[i]);
      if (outcomes[i].parseFailure || outcomes[i].failure) {
        std::size_t seen = firstFailed;
        while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
        }
      }
    });
    pool.wait();
  }

  std::size_t count = 0;
  for (FileTags& outcome : outcomes) {
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if (outcome.parseFailure) return {{}, std::move(outcome.parseFailure)};
    count += outcome.lines.size();
  }
  std::vector<std::string> lines;
  lines.reserve(count);
  for (FileTags& outcome : outcomes)
    lines.insert(lines.end(), std::make_move_iterator(outcome.lines.begin()),
                 std::make_move_iterator(outcome.lines.end()));
  services::sortTagLines(lines);
  return {std::move(lines), std::nullopt};
}

CommandResult runTagsCommand(const CTagsOptions& options, const services::Config* config) {
  std::vector<std::string> paths = expandLintInputs({options.tagsInput.value_or(kDefaultTagsPattern)}).front();
  TaggedFiles tagged = tagFiles(chooseTagKinds(options, config), paths);
  if (tagged.failure) return tagged.failure;
  writeLinesOutput(options.tagsOutput.value_or(kDefaultTagsFile), tagged.lines, services::kTagsFileOverwrite);
  return std::nullopt;
}

}  // namespace corvane::app

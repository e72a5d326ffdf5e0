#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_options.h"
#include "app/failures/command_result.h"
#include "services/config/config.h"
#include "services/config/tag_kinds.h"
#include "services/tags/sorted_tag_lines.h"

namespace corvane::app {

// The selection of the run: the `kinds` letters when given, else the configuration's `Tags`,
// else the default letters. The two sources are never merged.
services::TagKinds chooseTagKinds(const CTagsOptions& options, const services::Config* config);

// The sorted tag lines of the files (each without its line feed) with one note per file whose parse
// recovered from syntax errors or whose name no tag line can hold (its tags left out), in the order
// of the files, or the failure of the first of them whose parse failed.
struct TaggedFiles {
  std::vector<std::string_view> lines;
  std::vector<services::SortedTagLines> texts;  // what the lines are in
  // "file:line:column: syntax error, tags after it may be missing", "file: left out, a tag line ..."
  std::vector<std::string> notes;
  std::optional<std::string> failure;  // that parse error as `lint` prints it
};

// Tags the files, parsed on every core, with the same outcome as parsing them one after the other
// in order: the first file in that order that fails decides, a parse that fails giving its error
// text and a file that cannot be read throwing services::IoError.
TaggedFiles tagFiles(const services::TagKinds& kinds, const std::vector<std::string>& paths);

// The `ctags` command: matches the INPUT pattern (with `--recurse`, "**/*.vhdl" and "**/*.vhd")
// below the working directory, tags the files and writes the text to the output (default "tags",
// "-" for standard output; a file begins with the header lines of the format). The output is
// replaced only once the whole text is ready, so a failed
// run leaves an existing tags file as it was. Unknown kind letters, a pattern that finds no file
// and a failed parse are failed runs, told on standard error (then ReportedFailure); the notes on
// syntax errors go there too.
CommandResult runTagsCommand(const CTagsOptions& options, const services::Config* config);

}  // namespace corvane::app

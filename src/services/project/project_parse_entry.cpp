// The project parses with the design-file parser itself.

#include <iostream>

#include "parser/design_file.h"
#include "services/io/source_file.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"

namespace corvane::services {

std::vector<LibraryParse> parseFiles(bool profile, const SourceKeys& keys,
                                     const std::vector<LibraryPaths>& libraryFiles, std::ostream& out) {
  ParseReport report{out, profile};
  // The report is a local passed by address, which is enough because the progress thread that uses
  // it is joined before parseProjectWith returns or throws.
  return parseProjectWith(parseForModel, processorCount(), keys, libraryFiles, &report);
}

std::vector<LibraryParse> parseFileQuiet(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles) {
  return parseProjectWith(parseForModel, processorCount(), keys, libraryFiles, nullptr);
}

ParseResultPtr parseForModel(std::string fileName, std::string text) {
  std::shared_ptr<parser::ParseResult> result =
      parser::runDesignFileParserWith(parser::ParsePasses::QuietFirst, std::move(fileName), std::move(text));
  if (!result->recovered.empty()) {
    const parser::ParseError& first = result->recovered.back();  // kept newest first
    // Adds to the count already there, so 2 unreported and 3 recovered give 5. The position is
    // copied before the swap below, which destroys the element `first` refers to; swapping with an
    // empty vector also releases the capacity that clear() would keep.
    result->unreported = {result->unreported.count + result->recovered.size(), first.line, first.col};
    std::vector<parser::ParseError>().swap(result->recovered);
  }
  return result;
}

ParseResultPtr parseTextWithPath(const std::string& path) {
  // The same path is both opened and named in messages, since no SourceKeys is involved here.
  auto read = readSourceFile(path, path);
  if (const auto* other = std::get_if<NotASource>(&read)) {
    std::cerr << skippedEntryText(path, other->kind) + "\n";  // one piece, whatever the other threads write
    return nullptr;
  }
  return parser::runDesignFileParser(path, std::get<std::string>(std::move(read)));
}

}  // namespace corvane::services

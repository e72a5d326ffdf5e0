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
  return parseProjectWith(parser::runDesignFileParser, processorCount(), keys, libraryFiles, &report);
}

std::vector<LibraryParse> parseFileQuiet(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles) {
  return parseProjectWith(parser::runDesignFileParser, processorCount(), keys, libraryFiles, nullptr);
}

ParseResultPtr parseTextWithPath(const std::string& path) {
  auto read = readSourceFile(path, path);
  if (const auto* other = std::get_if<NotASource>(&read)) {
    std::cerr << skippedEntryText(path, other->kind) + "\n";  // one piece, whatever the other threads write
    return nullptr;
  }
  return parser::runDesignFileParser(path, std::get<std::string>(std::move(read)));
}

}  // namespace corvane::services

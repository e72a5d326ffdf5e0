// The project parses with the design-file parser itself.

#include "parser/design_file.h"
#include "services/io/read_bytes.h"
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
  return parser::runDesignFileParser(path, readFileBytes(path));
}

}  // namespace corvane::services

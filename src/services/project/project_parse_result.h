#pragma once

// The outcome of parsing a whole project.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parser/parse_result.h"
#include "services/project/parse_timing.h"

namespace corvane::services {

using ParseResultPtr = std::shared_ptr<const parser::ParseResult>;

// One parsed file of a project parse and how long its parse took.
struct TimedParse {
  Elapsed elapsed;
  std::string library;
  std::string file;
  ParseResultPtr result;
};

// One library of a project parse: its files with their results.
struct LibraryParse {
  std::string library;
  std::vector<std::pair<std::string, ParseResultPtr>> files;
};

}  // namespace corvane::services

#pragma once

// What every editor query needs of the project it answers for, made once when the project is
// opened and handed to each query.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/project/library_patterns.h"
#include "services/cache/request_parses.h"

namespace corvane::services {

struct QueryContext {
  // Turns a request's file path into the path under which its library is looked up.
  std::function<std::string(const std::string&)> pathMapping;
  // One entry per configured library, in configuration order.
  std::vector<LibraryPatterns> libraryPatterns;
  // The parses of requested files (the parse cache, each file's latest parse
  // and its pending background parse), shared by every query of the front end.
  std::shared_ptr<RequestParses> parses;
  // The key of the library of a requested file, when the asker knows it already (the words of one
  // file resolved together): else it is found from the path and the patterns at each request.
  std::function<std::optional<std::string>(const std::string& file)> knownLibrary{};
};

}  // namespace corvane::services

#pragma once

// The data a front end makes once at start-up and hands to every editor query.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/cache/lru_cache.h"
#include "services/cache/parse_cache.h"
#include "services/project/library_patterns.h"

namespace corvane::services {

// The latest parse stored for each requested file, by path.
inline constexpr std::size_t kLatestParseCapacity = 100;
using LatestParseCache = LruCache<std::string, ParseResultPtr>;

struct IDEData {
  // Turns a request's file path into the path under which its library is looked up.
  std::function<std::string(const std::string&)> pathMapping;
  // One entry per configured library, in configuration order.
  std::vector<LibraryPatterns> libraryPatterns;
  // Shared by every query of the front end; both caches are safe to use from many threads.
  std::shared_ptr<ParseCache> parseCache;
  std::shared_ptr<LatestParseCache> fileCache;
};

}  // namespace corvane::services

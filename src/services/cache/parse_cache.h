#pragma once

// The editor front ends' cache of design-file parses.

#include <string>
#include <string_view>

#include "services/cache/parse_result_bytes.h"
#include "services/cache/text_parse_cache.h"
#include "services/project/project_parse_result.h"

namespace corvane::services {

// A parse keeps the text it was made from, so the cache holds no second copy.
template <>
struct CachedResult<ParseResultPtr> {
  static std::size_t heldBytes(const ParseResultPtr& result) { return parseResultBytes(*result); }
  static const std::string* text(const ParseResultPtr& result) { return result->text.get(); }
};

using ParseCache = TextParseCache<ParseResultPtr>;

// The parse of `text` as the file at `path`, from the cache when that text
// of that file was parsed before; the result's positions name the file's key.
ParseResultPtr parseCached(ParseCache& cache, std::string_view path, const std::string& text);

}  // namespace corvane::services

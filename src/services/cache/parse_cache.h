#pragma once

// The editor front ends' cache of design-file parses.

#include <string>
#include <string_view>

#include "services/cache/text_parse_cache.h"
#include "services/project/project_parse_result.h"

namespace corvane::services {

using ParseCache = TextParseCache<ParseResultPtr>;

// The parse of `text` as the file at `path`, from the cache when that text
// of that file was parsed before; the result's positions name the file's key.
ParseResultPtr parseCached(ParseCache& cache, std::string_view path, const std::string& text);

}  // namespace corvane::services

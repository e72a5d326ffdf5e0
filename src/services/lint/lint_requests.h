#pragma once

// Linting an editor's or client's text of a file through the parse cache.

#include <string>
#include <vector>

#include "services/lint/lint_record.h"
#include "services/cache/parse_cache.h"

namespace corvane::services {

// One finding per syntax error of `contents` parsed as the file `path`: the
// recovered errors in the order the parser met them, then the fatal one; past
// the number reported, one finding that tells how many more there are. The
// parse comes from `cache` when this text of this file was parsed before and
// is stored there otherwise. Findings carry `path` as given; `fancy` selects
// the multi-line messages. The file itself is never read.
std::vector<Lint> lintFileContents(bool fancy, ParseCache& cache, const std::string& contents,
                                   const std::string& path);

}  // namespace corvane::services

#pragma once

// The library of each file, found once and then remembered: a request that resolves many words
// asks it of every word's file and of its declarations' files, and each answer matches the path
// against every library's patterns.

#include "services/denotation/scopes/query_context.h"

namespace corvane::services {

// `ide`, whose files' libraries are each found once (by its path mapping and library patterns,
// which do not change) and then remembered; `ide` itself where it knows them already.
QueryContext withKnownLibraries(QueryContext ide);

}  // namespace corvane::services

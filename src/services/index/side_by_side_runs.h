#pragma once

// Work on a large part or text cut into runs, each on a thread of its own, side by side.

#include <cstddef>
#include <functional>

namespace corvane::services {

// Into how many runs a part of `items` declarations is cut, each gathered on a thread of its own:
// one for all but the largest parts, which would otherwise keep the first request about a large
// document waiting for a single core.
std::size_t declarationRuns(std::size_t items);
// Into how many runs a reading of `bytes` of text is cut, likewise.
std::size_t textRuns(std::size_t bytes);
// Runs `gather(k)` for every run k in [0, runs), side by side.
void gatherRuns(std::size_t runs, const std::function<void(std::size_t)>& gather);

}  // namespace corvane::services

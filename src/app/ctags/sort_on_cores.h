#pragma once

#include <string>
#include <vector>

namespace corvane::app {

// Sorts the lines as std::sort does, on up to `threads` threads: slices sorted side by side, then
// merged pairwise, the merges of one round side by side too. A short list is sorted in place.
void sortOnCores(std::vector<std::string>& lines, int threads);

}  // namespace corvane::app

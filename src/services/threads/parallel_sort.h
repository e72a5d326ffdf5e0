#pragma once

// Sorting a large range on several threads: equal parts sorted at once, then
// merged pairwise, the merges of one round at once. With a strict total order
// the result is the one std::sort gives.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <thread>
#include <vector>

namespace corvane::services {

// Below this many elements a part is not worth a thread of its own.
inline constexpr std::size_t kMinSortPart = 8192;

template <class It, class Less>
void parallelSort(It begin, It end, int threads, Less less) {
  const std::size_t count = static_cast<std::size_t>(std::distance(begin, end));
  const std::size_t parts = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                  count / kMinSortPart + 1);
  if (parts <= 1) {
    std::sort(begin, end, less);
    return;
  }
  std::vector<std::size_t> bounds(parts + 1);
  for (std::size_t i = 0; i <= parts; ++i) bounds[i] = count * i / parts;
  {
    std::vector<std::jthread> sorters;
    for (std::size_t i = 0; i < parts; ++i) {
      sorters.emplace_back([=] { std::sort(begin + bounds[i], begin + bounds[i + 1], less); });
    }
  }
  for (std::size_t width = 1; width < parts; width *= 2) {
    std::vector<std::jthread> mergers;
    for (std::size_t i = 0; i + width < parts; i += 2 * width) {
      const std::size_t low = bounds[i], middle = bounds[i + width], high = bounds[std::min(i + 2 * width, parts)];
      mergers.emplace_back([=] { std::inplace_merge(begin + low, begin + middle, begin + high, less); });
    }
  }
}

}  // namespace corvane::services

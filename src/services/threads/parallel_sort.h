#pragma once

// Sorting a large range on several threads: equal parts sorted at once, then
// merged pairwise, the merges of one round at once. With a strict total order
// (or equal elements that cannot be told apart) the result is the one
// std::sort gives.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

namespace corvane::services {

// Below this many elements a part is not worth a thread of its own.
inline constexpr std::size_t kMinSortPart = 4096;

// Runs `task(k)` for every k in [0, count): on a thread each but the last, which runs on the
// calling thread. Where no thread can be started, the rest run here one after the other.
template <class Task>
void runSideBySide(std::size_t count, const Task& task) {
  std::vector<std::jthread> threads;
  threads.reserve(count);
  std::size_t k = 0;
  try {
    for (; k + 1 < count; ++k) threads.emplace_back([&task, k] { task(k); });
  } catch (const std::system_error&) {
  }
  for (; k < count; ++k) task(k);
}

template <class It, class Less>
void parallelSort(It begin, It end, int threads, Less less) {
  const std::size_t count = static_cast<std::size_t>(std::distance(begin, end));
  const std::size_t parts =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count / kMinSortPart);
  if (parts <= 1) {
    std::sort(begin, end, less);
    return;
  }
  std::vector<std::size_t> bounds(parts + 1);
  for (std::size_t i = 0; i <= parts; ++i) bounds[i] = count * i / parts;
  runSideBySide(parts, [&](std::size_t i) { std::sort(begin + bounds[i], begin + bounds[i + 1], less); });
  for (std::size_t width = 1; width < parts; width *= 2) {
    const std::size_t merges = (parts + 2 * width - 1) / (2 * width);
    runSideBySide(merges, [&](std::size_t m) {
      const std::size_t i = m * 2 * width;
      if (i + width >= parts) return;  // a run without a partner this round
      std::inplace_merge(begin + bounds[i], begin + bounds[i + width], begin + bounds[std::min(i + 2 * width, parts)],
                         less);
    });
  }
}

template <class It>
void parallelSort(It begin, It end, int threads) {
  parallelSort(begin, end, threads, std::less<>{});
}

}  // namespace corvane::services

#include "app/ctags/sort_on_cores.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <system_error>
#include <thread>

namespace corvane::app {

namespace {

// Below this many lines per slice, a thread costs more than it saves.
constexpr std::size_t kSliceLines = 4096;

// Runs `task(k)` for every k in [0, count): on a thread each but the last, which runs on the calling
// thread. Where no thread can be started, the tasks run here one after the other.
template <class Task>
void sideBySide(std::size_t count, const Task& task) {
  std::vector<std::jthread> threads;
  threads.reserve(count);
  std::size_t k = 0;
  try {
    for (; k + 1 < count; ++k) threads.emplace_back([&task, k] { task(k); });
  } catch (const std::system_error&) {
  }
  for (; k < count; ++k) task(k);
}

}  // namespace

void sortOnCores(std::vector<std::string>& lines, int threads) {
  const std::size_t slices = std::min<std::size_t>(std::max(threads, 1), lines.size() / kSliceLines);
  if (slices < 2) {
    std::sort(lines.begin(), lines.end());
    return;
  }
  // The bounds of the sorted runs: slice k is [bounds[k], bounds[k + 1]).
  std::vector<std::size_t> bounds;
  for (std::size_t k = 0; k <= slices; ++k) bounds.push_back(lines.size() * k / slices);
  const auto at = [&](std::size_t index) { return lines.begin() + static_cast<std::ptrdiff_t>(index); };
  sideBySide(slices, [&](std::size_t k) { std::sort(at(bounds[k]), at(bounds[k + 1])); });
  std::vector<std::string> merged(lines.size());
  while (bounds.size() > 2) {
    const std::size_t pairs = (bounds.size() - 1) / 2;
    sideBySide(pairs, [&](std::size_t p) {
      const std::size_t begin = bounds[2 * p], middle = bounds[2 * p + 1], end = bounds[2 * p + 2];
      std::merge(std::make_move_iterator(at(begin)), std::make_move_iterator(at(middle)),
                 std::make_move_iterator(at(middle)), std::make_move_iterator(at(end)),
                 merged.begin() + static_cast<std::ptrdiff_t>(begin));
    });
    // A run without a partner is carried over as it is.
    const std::size_t carried = bounds[2 * pairs];
    std::move(at(carried), lines.end(), merged.begin() + static_cast<std::ptrdiff_t>(carried));
    lines.swap(merged);
    std::vector<std::size_t> next;
    for (std::size_t i = 0; i < bounds.size(); i += 2) next.push_back(bounds[i]);
    if (next.back() != lines.size()) next.push_back(lines.size());
    bounds.swap(next);
  }
}

}  // namespace corvane::app

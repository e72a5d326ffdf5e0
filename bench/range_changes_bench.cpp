// One didChange of many range changes in random order, applied to a document of signal
// declarations: each change renames one line's "signal" to "constant". Time per run of changes, by
// the document's size and the number of changes; linear in the number means each change costs its
// own size, not the text's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/lsp/content_changes.h"

namespace {

using corvane::app::lsp::ContentChange;

std::string documentOf(std::size_t bytes) {
  std::string text;
  for (int line = 0; text.size() < bytes; ++line) text += "  signal s" + std::to_string(line) + " : bit;\n";
  return text;
}

void RandomRangeChanges(benchmark::State& state) {
  const std::string text = documentOf(static_cast<std::size_t>(state.range(0)));
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  const auto count = static_cast<int>(state.range(1));
  std::vector<int> order(static_cast<std::size_t>(lines));
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(73));
  std::vector<ContentChange> changes;
  for (int i = 0; i < count; ++i) {
    const int line = order[static_cast<std::size_t>(i % lines)];
    changes.push_back({"constant", ContentChange::Range{{line, 2}, {line, 8}}});
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ContentChange> run = changes;
    state.ResumeTiming();
    benchmark::DoNotOptimize(corvane::app::lsp::changedText(text, run));
  }
  state.counters["changes/s"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(RandomRangeChanges)
    ->Args({76 << 10, 20000})
    ->Args({1 << 20, 5000})
    ->Args({1 << 20, 10000})
    ->Args({1 << 20, 20000})
    ->Args({1 << 20, 40000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "syntax/arena.h"

namespace corvane::syntax {
namespace {

// Arenas built on several threads at once and released on another one: chunks pass between
// threads through the pool, and no chunk may ever serve two live arenas.
TEST(ChunkPool, ArenasOnManyThreadsNeverShareAChunk) {
  constexpr int kThreads = 6, kValues = 600000;  // each arena takes more chunks than a block holds
  auto build = [](int tag) {
    auto arena = std::make_unique<Arena>();
    std::vector<uint32_t*> values;
    for (int i = 0; i < kValues; ++i) values.push_back(arena->make<uint32_t>(static_cast<uint32_t>(tag * kValues + i)));
    return std::make_pair(std::move(arena), values);
  };
  std::vector<std::pair<std::unique_ptr<Arena>, std::vector<uint32_t*>>> built(2 * kThreads);
  for (int round = 0; round < 2; ++round) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      const int slot = round * kThreads + t;
      threads.emplace_back([&, slot] { built[slot] = build(slot); });
    }
    for (std::thread& thread : threads) thread.join();
    // The arenas of the first round (released now, on this thread) serve the next round.
    for (int slot = 0; slot < 2 * kThreads; ++slot) {
      if (!built[slot].first) continue;
      for (int i = 0; i < kValues; ++i) ASSERT_EQ(*built[slot].second[i], static_cast<uint32_t>(slot * kValues + i));
    }
    if (round == 0)
      for (int t = 0; t < kThreads; t += 2) built[t] = {};
  }
}

}  // namespace
}  // namespace corvane::syntax

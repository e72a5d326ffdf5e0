#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "syntax/arena.h"
#include "syntax/chunk_pool.h"
#include "syntax/chunk_pool_statistics.h"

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

// Trees released after a peak give their memory back to the system, but for a few blocks kept for
// the next trees, whichever thread built or released them.
TEST(ChunkPool, ReleasedTreesGiveTheirMemoryBack) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  constexpr std::size_t kTreeBytes = 4 * kMiB, kTrees = 32;
  const std::size_t before = pooledChunkStatistics().heldBytes;
  std::vector<std::unique_ptr<Arena>> trees(kTrees);
  auto build = [&](std::size_t first, std::size_t step) {
    for (std::size_t t = first; t < kTrees; t += step) {
      trees[t] = std::make_unique<Arena>();
      for (std::size_t bytes = 0; bytes < kTreeBytes; bytes += 64) trees[t]->allocate(64, 8);
    }
  };
  std::thread other(build, 0, 2);
  build(1, 2);
  other.join();
  const std::size_t peak = pooledChunkStatistics().heldBytes;
  ASSERT_GE(peak, kTrees * kTreeBytes);

  for (std::unique_ptr<Arena>& tree : trees) tree.reset();
  // Kept: a few whole blocks, the blocks of the chunks this thread keeps for itself, those still
  // shared with chunks in use when the pool was last swept, and what came back since, which may be
  // up to half the free list: how much depends on how the two threads' chunks shared the blocks.
  const PooledChunkStatistics after = pooledChunkStatistics();
  EXPECT_LE(after.heldBytes, before + peak / 2);
  EXPECT_LE(after.sharedFreeBytes, after.heldBytes);

  // The same trees again take no more than the first time.
  build(0, 1);
  EXPECT_LE(pooledChunkStatistics().heldBytes, peak);
}

// Told to keep one wholly free block, the pool keeps about that: one kept, at most one more given
// back since the last sweep, and the blocks of the chunks this thread keeps for itself and of the
// arenas' partly filled last chunks. Left at its four, it keeps eight here.
TEST(ChunkPool, KeepsNoMoreFreeBlocksThanItIsTold) {
  constexpr std::size_t kMiB = std::size_t{1} << 20, kBlock = 2 * kMiB;
  keepFreeChunkBlocks(1);
  std::vector<std::unique_ptr<Arena>> trees(16);
  for (std::unique_ptr<Arena>& tree : trees) {
    tree = std::make_unique<Arena>();
    for (std::size_t bytes = 0; bytes < 2 * kMiB; bytes += 64) tree->allocate(64, 8);
  }
  const std::size_t peak = pooledChunkStatistics().heldBytes;
  for (std::unique_ptr<Arena>& tree : trees) tree.reset();
  const std::size_t after = pooledChunkStatistics().heldBytes;
  keepFreeChunkBlocks(4);
  ASSERT_GE(peak, 32 * kMiB);
  // What other tests left in use stays; at least 32 MiB were freed here.
  EXPECT_LE(after, peak - 32 * kMiB + 7 * kBlock);
}

// The system's word on whether the mapping that holds `address` may be backed by huge pages, or -1.
int hugePageEligible(const void* address) {
  std::ifstream maps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
    } else if (inside && line.rfind("THPeligible:", 0) == 0) {
      return std::stoi(line.substr(12));
    }
  }
  return -1;
}

// Whether the block mapped for the first chunk that needed a new one is eligible for huge pages.
int freshBlockEligible(bool huge) {
  adviseHugeChunkBlocks(huge);
  std::vector<void*> taken;
  const std::size_t held = pooledChunkStatistics().heldBytes;
  int eligible = -1;
  while (eligible < 0) {
    taken.push_back(takePooledChunk());
    if (pooledChunkStatistics().heldBytes > held) eligible = hugePageEligible(taken.back());
  }
  for (void* chunk : taken) givePooledChunkBack(chunk);
  adviseHugeChunkBlocks(true);
  return eligible;
}

// Blocks come in huge pages unless a short run asks for small ones.
TEST(ChunkPool, BlocksAreAdvisedForHugePagesUnlessToldOtherwise) {
  const int advised = freshBlockEligible(true);
  if (advised != 1) GTEST_SKIP() << "no huge pages for advised memory on this system";
  EXPECT_EQ(freshBlockEligible(false), 0);
}

}  // namespace
}  // namespace corvane::syntax

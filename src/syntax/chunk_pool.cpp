#include "syntax/chunk_pool.h"
#include "syntax/chunk_pool_statistics.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CORVANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CORVANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CORVANE_POISON(p, n) ((void)(p), (void)(n))
#define CORVANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace corvane::syntax {
namespace {

constexpr std::size_t kBlockSize = std::size_t{2} << 20;  // one huge page
constexpr std::size_t kChunksPerBlock = kBlockSize / kPooledChunkSize;
constexpr std::size_t kBatch = 64;                       // chunks moved between a thread and the pool at once
constexpr std::size_t kThreadKeeps = 128;                // chunks a thread keeps before handing some on
// Wholly free blocks kept for the next trees. The shared free list is swept for wholly free blocks
// once it has grown by as many blocks' chunks (at least one block's), or by half its size if that is
// more, since its smallest: the sort of a sweep is paid for by the chunks given back since the one
// before.
std::atomic<std::size_t> blocksKept{4};

std::atomic<bool> hugeBlocks{true};

struct SharedChunks {
  std::mutex mutex;
  std::vector<void*> free;
  std::size_t blocks = 0;  // mapped
  std::size_t low = 0;     // the fewest free chunks since the last sweep
};

// Never destroyed: arenas may be released by static destructors at exit.
SharedChunks& shared() {
  static SharedChunks* chunks = new SharedChunks;
  return *chunks;
}

// A huge-page-aligned block, mapped without the pool's lock: mapping waits for every page fault
// of the process in flight, and the threads waiting for the lock meanwhile would wait for it too.
std::uintptr_t mapBlock() {
  void* mapped = ::mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kBlockSize - 1) & ~(kBlockSize - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::uintptr_t end = start + 2 * kBlockSize;
  if (end > aligned + kBlockSize) ::munmap(reinterpret_cast<void*>(aligned + kBlockSize), end - (aligned + kBlockSize));
  if (hugeBlocks.load(std::memory_order_relaxed)) ::madvise(reinterpret_cast<void*>(aligned), kBlockSize, MADV_HUGEPAGE);
  return aligned;
}

// The block cut into chunks, appended to the free list; with the lock held.
void addBlock(SharedChunks& s, std::uintptr_t block) {
  ++s.blocks;
  // Handed out from the low end first, so a thread that needs few chunks touches few pages.
  for (std::size_t off = kBlockSize; off > 0; off -= kPooledChunkSize) {
    void* chunk = reinterpret_cast<void*>(block + off - kPooledChunkSize);
    CORVANE_POISON(chunk, kPooledChunkSize);
    s.free.push_back(chunk);
  }
}

void moveBatch(std::vector<void*>& from, std::vector<void*>& to, std::size_t n) {
  n = std::min(n, from.size());
  to.insert(to.end(), from.end() - static_cast<std::ptrdiff_t>(n), from.end());
  from.resize(from.size() - n);
}

std::uintptr_t blockOf(void* chunk) { return reinterpret_cast<std::uintptr_t>(chunk) & ~(kBlockSize - 1); }

// Gives a wholly free block back to the system; false when the system refuses (unmapping part of
// a larger mapping needs a new one, which the process's limit on mappings may deny).
bool unmapBlock(std::uintptr_t block) {
  auto* start = reinterpret_cast<void*>(block);
  CORVANE_UNPOISON(start, kBlockSize);  // the range may serve other owners once unmapped
  if (::munmap(start, kBlockSize) == 0) return true;
  CORVANE_POISON(start, kBlockSize);
  return false;
}

// Hands back to the system the blocks all of whose chunks are in the shared free list, but for
// kBlocksKept of them. The kept blocks go to the bottom of the list, so that trees fill the partly
// used blocks first and a block, once emptied, has a chance to stay empty.
void sweep(SharedChunks& s) {
  std::sort(s.free.begin(), s.free.end(), std::less<void*>());
  std::vector<void*> kept;  // chunks of wholly free blocks that are kept
  std::size_t partlyUsed = 0;
  for (std::size_t first = 0; first < s.free.size();) {
    const std::uintptr_t block = blockOf(s.free[first]);
    std::size_t end = first;
    while (end < s.free.size() && blockOf(s.free[end]) == block) ++end;
    const auto from = s.free.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = s.free.begin() + static_cast<std::ptrdiff_t>(end);
    if (end - first < kChunksPerBlock) {
      std::move(from, to, s.free.begin() + static_cast<std::ptrdiff_t>(partlyUsed));
      partlyUsed += end - first;
    } else if (kept.size() >= blocksKept.load(std::memory_order_relaxed) * kChunksPerBlock && unmapBlock(block)) {
      --s.blocks;
    } else {
      kept.insert(kept.end(), from, to);
    }
    first = end;
  }
  s.free.resize(partlyUsed);
  s.free.insert(s.free.begin(), kept.begin(), kept.end());
  s.low = s.free.size();
}

// After chunks were added to the shared free list, with its lock held.
void sweepIfGrown(SharedChunks& s) {
  const std::size_t step = std::max<std::size_t>(blocksKept.load(std::memory_order_relaxed), 1) * kChunksPerBlock;
  if (s.free.size() >= s.low + std::max(step, s.low / 2)) sweep(s);
}

// The chunks a thread holds, handed to the pool when the thread ends.
struct ThreadChunks {
  std::vector<void*> free;
  ~ThreadChunks();
};

thread_local bool threadEnded = false;  // trivially destructible: still readable after ~ThreadChunks
thread_local ThreadChunks threadChunks;

ThreadChunks::~ThreadChunks() {
  threadEnded = true;
  SharedChunks& s = shared();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.free.insert(s.free.end(), free.begin(), free.end());
  sweepIfGrown(s);
}

}  // namespace

void adviseHugeChunkBlocks(bool huge) { hugeBlocks.store(huge, std::memory_order_relaxed); }

void keepFreeChunkBlocks(std::size_t blocks) { blocksKept.store(blocks, std::memory_order_relaxed); }

void* takePooledChunk() {
  std::vector<void*>* local = threadEnded ? nullptr : &threadChunks.free;
  void* chunk = nullptr;
  if (local != nullptr && !local->empty()) {
    chunk = local->back();
    local->pop_back();
  } else {
    SharedChunks& s = shared();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (s.free.empty()) {
      lock.unlock();
      const std::uintptr_t block = mapBlock();
      lock.lock();
      addBlock(s, block);
    }
    chunk = s.free.back();
    s.free.pop_back();
    if (local != nullptr) moveBatch(s.free, *local, kBatch - 1);
    s.low = std::min(s.low, s.free.size());
  }
  CORVANE_UNPOISON(chunk, kPooledChunkSize);
  return chunk;
}

void givePooledChunkBack(void* chunk) {
  CORVANE_POISON(chunk, kPooledChunkSize);
  if (!threadEnded) {
    std::vector<void*>& local = threadChunks.free;
    local.push_back(chunk);
    if (local.size() <= kThreadKeeps) return;
    SharedChunks& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    moveBatch(local, s.free, kThreadKeeps / 2);
    sweepIfGrown(s);
    return;
  }
  SharedChunks& s = shared();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.free.push_back(chunk);
  sweepIfGrown(s);
}

PooledChunkStatistics pooledChunkStatistics() {
  SharedChunks& s = shared();
  std::lock_guard<std::mutex> lock(s.mutex);
  return {s.blocks * kBlockSize, s.free.size() * kPooledChunkSize};
}

}  // namespace corvane::syntax

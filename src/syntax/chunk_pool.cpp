#include "syntax/chunk_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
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
constexpr std::size_t kBatch = 64;                       // chunks moved between a thread and the pool at once
constexpr std::size_t kThreadKeeps = 128;                // chunks a thread keeps before handing some on

struct SharedChunks {
  std::mutex mutex;
  std::vector<void*> free;
};

// Never destroyed: arenas may be released by static destructors at exit.
SharedChunks& shared() {
  static SharedChunks* chunks = new SharedChunks;
  return *chunks;
}

// A huge-page-aligned block cut into chunks, appended to `out`.
void addBlock(std::vector<void*>& out) {
  void* mapped = ::mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kBlockSize - 1) & ~(kBlockSize - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::uintptr_t end = start + 2 * kBlockSize;
  if (end > aligned + kBlockSize) ::munmap(reinterpret_cast<void*>(aligned + kBlockSize), end - (aligned + kBlockSize));
  ::madvise(reinterpret_cast<void*>(aligned), kBlockSize, MADV_HUGEPAGE);
  // Handed out from the low end first, so a thread that needs few chunks touches few pages.
  for (std::size_t off = kBlockSize; off > 0; off -= kPooledChunkSize) {
    void* chunk = reinterpret_cast<void*>(aligned + off - kPooledChunkSize);
    CORVANE_POISON(chunk, kPooledChunkSize);
    out.push_back(chunk);
  }
}

void moveBatch(std::vector<void*>& from, std::vector<void*>& to, std::size_t n) {
  n = std::min(n, from.size());
  to.insert(to.end(), from.end() - static_cast<std::ptrdiff_t>(n), from.end());
  from.resize(from.size() - n);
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
}

}  // namespace

void* takePooledChunk() {
  std::vector<void*>* local = threadEnded ? nullptr : &threadChunks.free;
  void* chunk = nullptr;
  if (local != nullptr && !local->empty()) {
    chunk = local->back();
    local->pop_back();
  } else {
    SharedChunks& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.free.empty()) addBlock(s.free);
    chunk = s.free.back();
    s.free.pop_back();
    if (local != nullptr) moveBatch(s.free, *local, kBatch - 1);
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
    return;
  }
  SharedChunks& s = shared();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.free.push_back(chunk);
}

}  // namespace corvane::syntax

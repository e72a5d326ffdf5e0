#include "services/threads/malloc_tuning.h"

#include <malloc.h>

#include <algorithm>

#include "syntax/chunk_pool.h"

namespace corvane::services {

void tuneMallocForServing(int processors, int keptHeapTop) {
  ::mallopt(M_ARENA_MAX, std::max(processors, 1));
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  ::mallopt(M_TRIM_THRESHOLD, keptHeapTop);
}

void giveBackFreeMemory(std::size_t atLeast) {
  // The free chunks of every arena; the mapped blocks went back when they were freed.
  if (::mallinfo2().fordblks >= atLeast) ::malloc_trim(0);
}

void tuneMemoryForShortRun() {
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_TOP_PAD, 16 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  syntax::adviseHugeChunkBlocks(false);
}

}  // namespace corvane::services

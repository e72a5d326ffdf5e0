#include "app/common/malloc_tuning.h"

#include <malloc.h>

#include <algorithm>

namespace corvane::app {

namespace {

constexpr int kMmapThreshold = 32 << 20;

}  // namespace

void tuneMallocForServing(int processors, int keptHeapTop) {
  ::mallopt(M_ARENA_MAX, std::max(processors, 1));
  ::mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  ::mallopt(M_TRIM_THRESHOLD, keptHeapTop);
}

}  // namespace corvane::app

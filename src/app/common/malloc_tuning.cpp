#include "app/common/malloc_tuning.h"

#include <malloc.h>

#include <algorithm>

namespace corvane::app {

namespace {

constexpr int kMmapThreshold = 32 << 20;
constexpr int kTrimThreshold = 64 << 20;

}  // namespace

void tuneMallocForServing(int processors) {
  ::mallopt(M_ARENA_MAX, std::max(processors, 1));
  ::mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

}  // namespace corvane::app

#include "services/threads/malloc_tuning.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <system_error>

#include "syntax/chunk_pool.h"

namespace corvane::services {

void tuneMallocForServing(int processors, int keptHeapTop) {
  ::mallopt(M_ARENA_MAX, std::max(processors, 1));
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  ::mallopt(M_TRIM_THRESHOLD, keptHeapTop);
}

namespace {

// The bytes of the process's memory that are resident, as the kernel counts them; none where
// they cannot be read.
std::optional<std::size_t> residentBytes() {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[128];
  const ssize_t read = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (read <= 0) return std::nullopt;
  // The second number is the resident pages.
  const char* end = text + read;
  const char* at = std::find(static_cast<const char*>(text), end, ' ');
  std::size_t pages = 0;
  if (at == end || std::from_chars(at + 1, end, pages).ec != std::errc{}) return std::nullopt;
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The resident bytes when memory was last given back, or the fewest seen since.
std::atomic<std::size_t> residentAfterGiving{0};

}  // namespace

void giveBackFreeMemory(std::size_t atLeast) {
  // Walking the arenas' free lists to count them takes long in a heap of many small free chunks,
  // as a large answer leaves it: the resident memory, read at once, tells whether it grew by
  // enough since memory was last given back for some of it to be free. The mapped blocks went
  // back when they were freed.
  if (const auto resident = residentBytes()) {
    // Memory freed since (a large answer's blocks, mapped on their own) lowers the level to grow from.
    const std::size_t level = residentAfterGiving.load();
    if (*resident < level) residentAfterGiving = *resident;
    if (*resident < level + atLeast) return;
  } else if (::mallinfo2().fordblks < atLeast) {
    return;
  }
  giveBackAllFreeMemory();
}

void giveBackAllFreeMemory() {
  ::malloc_trim(0);
  residentAfterGiving = residentBytes().value_or(0);
}

void tuneMemoryForShortRun() {
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_TOP_PAD, 16 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  syntax::adviseHugeChunkBlocks(false);
}

}  // namespace corvane::services

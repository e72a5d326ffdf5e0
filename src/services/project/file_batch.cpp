#include "services/project/file_batch.h"

#include <malloc.h>
#include <sys/stat.h>

#include "syntax/chunk_pool.h"

namespace corvane::services {

std::int64_t orderingSize(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
}

void tuneMemoryForShortRun() {
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_TOP_PAD, 16 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  syntax::adviseHugeChunkBlocks(false);
}

}  // namespace corvane::services

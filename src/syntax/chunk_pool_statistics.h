#pragma once

#include <cstddef>

namespace corvane::syntax {

// What the chunk pool holds from the system, and how much of it waits in its shared free list
// (chunks a thread keeps for itself count as held, not as free).
struct PooledChunkStatistics {
  std::size_t heldBytes = 0;
  std::size_t sharedFreeBytes = 0;
};
PooledChunkStatistics pooledChunkStatistics();

}  // namespace corvane::syntax

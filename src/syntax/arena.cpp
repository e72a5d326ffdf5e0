#include "syntax/arena.h"

#include <algorithm>
#include <cstdlib>

#include "syntax/chunk_pool.h"

namespace corvane::syntax {
namespace {

// Marks, in a chunk's recorded size, a chunk that came from the chunk pool.
constexpr std::size_t kPooled = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

}  // namespace

void* Arena::allocateSlow(std::size_t size, std::size_t align) {
  const std::size_t header = (sizeof(Chunk) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  const std::size_t needed = header + size + align;
  // A value larger than half a chunk gets a chunk of its own, and the current chunk stays in use,
  // so the room left in it is not thrown away.
  const bool ownChunk = cursor_ != nullptr && needed > nextChunkSize_ / 2;
  const std::size_t chunkSize = ownChunk ? needed : std::max(nextChunkSize_, needed);
  const bool pooled = chunkSize == kPooledChunkSize;
  auto* raw = static_cast<std::byte*>(pooled ? takePooledChunk() : std::malloc(chunkSize));
  if (raw == nullptr) throw std::bad_alloc();
  auto* chunk = reinterpret_cast<Chunk*>(raw);
  chunk->previous = last_;
  chunk->size = pooled ? chunkSize | kPooled : chunkSize;
  last_ = chunk;
  reserved_ += chunkSize;
  if (ownChunk) {
    const auto address = reinterpret_cast<std::uintptr_t>(raw + header);
    return reinterpret_cast<void*>((address + (align - 1)) & ~static_cast<std::uintptr_t>(align - 1));
  }
  nextChunkSize_ = std::min(nextChunkSize_ * 2, largestChunkSize);

  cursor_ = raw + header;
  limit_ = raw + chunkSize;
  return allocate(size, align);
}

void Arena::adoptBlock(void* block, std::size_t size) {
  Adopted* adopted;
  try {
    adopted = make<Adopted>(adopted_, block);
  } catch (...) {
    std::free(block);
    throw;
  }
  adopted_ = adopted;
  reserved_ += size;
}

void Arena::release() {
  // The list of adopted blocks lives in the chunks: it goes first.
  for (Adopted* adopted = adopted_; adopted != nullptr; adopted = adopted->previous) std::free(adopted->block);
  adopted_ = nullptr;
  Chunk* chunk = last_;
  while (chunk != nullptr) {
    Chunk* previous = chunk->previous;
    if (chunk->size & kPooled) {
      givePooledChunkBack(chunk);
    } else {
      std::free(chunk);
    }
    chunk = previous;
  }
  last_ = nullptr;
  cursor_ = limit_ = nullptr;
  nextChunkSize_ = firstChunkSize;
  reserved_ = 0;
}

}  // namespace corvane::syntax

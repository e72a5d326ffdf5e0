#pragma once

#include <cstddef>

namespace corvane::syntax {

// Where full-size arena chunks come from: blocks of memory advised for huge pages, cut into chunks,
// and chunks given back are handed out again (on any thread). Parsing many files on many threads
// from fresh memory takes a page fault per 4 KB on every thread, which costs much in a virtual
// machine; a huge page takes one fault for 2 MB. Blocks whose chunks are all free again go back
// to the system, but for a few kept for the next trees (see chunk_pool_statistics.h).
inline constexpr std::size_t kPooledChunkSize = 4096;

// Whether the blocks mapped from now on are advised for huge pages (they are unless told
// otherwise). A server keeps its trees, and huge pages make walking them cheaper; a run that
// parses its files once and ends pays for a fresh huge page by zeroing all of it at the first
// touch, often far more slowly than small pages that are zeroed only as they are used.
void adviseHugeChunkBlocks(bool huge);

// How many wholly free blocks the pool keeps for the next trees (4 unless told otherwise). A
// language server remakes one large document's tree at each edit: the blocks the old tree frees
// would sit beside the new one's until swept, adding to the peak each edit reaches.
void keepFreeChunkBlocks(std::size_t blocks);

// A chunk of kPooledChunkSize bytes, aligned to 64; never null (throws std::bad_alloc).
void* takePooledChunk();
void givePooledChunkBack(void* chunk);

}  // namespace corvane::syntax

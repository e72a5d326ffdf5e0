#pragma once

// Memory allocation for the long-running front ends (the socket server, the language server)
// and for the commands that parse a batch of files and end, set at their start before any thread
// is started.

#include <cstddef>

namespace corvane::services {

// At most one malloc arena per processor core: glibc otherwise gives up to
// eight per core, one to each of the many threads that serve connections, and
// each arena keeps the peak its thread reached. A block of 1 MiB or more (a
// large text, its copies, a large answer) is mapped on its own and goes back to
// the system as soon as it is freed: the copies of a large request that are
// done with add nothing to the peak of the parse that follows, and nothing of
// them stays once it is answered. The threshold is fixed, so glibc's own
// adjustment does not raise it after the first such block; the cost, a few page
// faults per large request, is small beside the parse of its text. The top of a
// thread's heap is given back past 1 MiB (`keptHeapTop`): it is all that giving memory back
// cannot reach, and the tables of each text of a large document are made on whichever threads
// are free, so quick edits left a text's worth at the top of one heap after another, until every
// heap kept one.
inline constexpr int kServingHeapTop = 1 << 20;
void tuneMallocForServing(int processors, int keptHeapTop = kServingHeapTop);

// Gives the allocator's free memory back to the system once the resident memory has grown by at
// least `atLeast` bytes since it was last given back: each thread's arena keeps what its thread
// freed, below its top too, for the next use, and a server that made a large parse once would
// stay at that parse's peak. Giving back walks the arenas' free lists; for a server between
// requests.
void giveBackFreeMemory(std::size_t atLeast);
// Gives it back whatever the resident memory did: once a large holding is let go (an editor's
// document closed), which frees memory without the resident memory growing.
void giveBackAllFreeMemory();

// A batch run is short, and what it costs most beside the parse is memory it touches for the
// first time: memory that one parse frees is kept for the next instead of being handed back to
// the system and faulted in again, large texts are not mapped and unmapped one by one (each
// unmapping interrupts every core the run uses), and the trees' memory comes in small pages,
// touched only as far as it is used.
void tuneMemoryForShortRun();

}  // namespace corvane::services

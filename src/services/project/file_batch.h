#pragma once

// Helpers for commands that parse a batch of files once, on every core, and then end.

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane::services {

// The size of the file at `path` for ordering a batch; a path whose size cannot be taken counts
// as empty (its read reports it).
std::int64_t orderingSize(const std::string& path);

// A batch run is short: memory that one parse frees is kept for the next instead of being handed
// back to the system and faulted in again, and large texts are not mapped and unmapped one by one
// (each unmapping interrupts every core the run uses).
void keepFreedMemory();

// Maps in `bytes` of the calling thread's heap at once and leaves them free for its next
// allocations: a virtual machine takes far longer for a page fault per 4 KB page, on first touch,
// than for mapping many pages in one call. Nothing happens where the system cannot do it.
void prefaultThreadHeap(std::size_t bytes);

// The same for up to `bytes` of the calling thread's stack below the caller, for deep parses.
void prefaultThreadStack(std::size_t bytes);

}  // namespace corvane::services

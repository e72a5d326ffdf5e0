#pragma once

// Helpers for commands that parse a batch of files once, on every core, and then end.

#include <cstdint>
#include <string>

namespace corvane::services {

// The size of the file at `path` for ordering a batch; a path whose size cannot be taken counts
// as empty (its read reports it).
std::int64_t orderingSize(const std::string& path);

// A batch run is short, and what it costs most beside the parse is memory it touches for the
// first time: memory that one parse frees is kept for the next instead of being handed back to
// the system and faulted in again, large texts are not mapped and unmapped one by one (each
// unmapping interrupts every core the run uses), and the trees' memory comes in small pages,
// touched only as far as it is used.
void tuneMemoryForShortRun();

}  // namespace corvane::services

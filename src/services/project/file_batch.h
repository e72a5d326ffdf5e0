#pragma once

// Helpers for commands that parse a batch of files once, on every core, and then end.

#include <cstdint>
#include <string>

namespace corvane::services {

// The size of the file at `path` for ordering a batch; a path whose size cannot be taken counts
// as empty (its read reports it).
std::int64_t orderingSize(const std::string& path);

}  // namespace corvane::services

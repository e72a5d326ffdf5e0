#pragma once

// The kinds of change to a watched file and how two changes of one file merge.

#include <cstdint>
#include <string_view>

namespace corvane::services {

enum class FileEvent { FileAdded, FileModified, FileRemoved };

// "FileAdded", "FileModified" or "FileRemoved".
std::string_view fileEventName(FileEvent event);

// The one event that stands for an earlier and a new event of the same path:
// a removal wins; an addition stays an addition; anything else becomes a
// modification.
FileEvent mergeFileEvents(FileEvent earlier, FileEvent later);

// When an event was observed: a sequence number that grows with every event
// the watcher reads, so that order never depends on the wall clock.
using EventTime = std::uint64_t;

}  // namespace corvane::services

#pragma once

// Telling the source files among the paths a search found. Only a regular file (links followed) is
// one; a dangling link, a directory, a FIFO, a socket or a device is never opened, since reading
// it fails or need not end, and is skipped with one line on standard error.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace corvane::services {

// The size of the regular file at `path`, or nothing when the path names no regular file.
// `knownSize` (>= 0) is the size of a regular file the search already looked at, taken as it is.
std::optional<std::int64_t> sourceFileSize(const std::string& path, std::int64_t knownSize = -1);

// What stands at a path that is no regular file: "a directory", "a dangling link", ...
std::string_view nonSourceKind(const std::string& path);

// Writes "<path>: skipped, not a regular file (<what it is>)" and a line feed.
void reportSkippedEntry(std::ostream& out, const std::string& path);

// sourceFileSize, with the line on standard error for a path that is no regular file.
std::optional<std::int64_t> sourceFileSizeOrSkip(const std::string& path, std::int64_t knownSize = -1);

}  // namespace corvane::services

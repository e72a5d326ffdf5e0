#pragma once

// Whole-file reads, in binary: the bytes arrive as they are on disk.

#include <cstdint>
#include <string>

namespace corvane::services {

// Every byte of the file; a file that cannot be opened or read, or that is a
// directory, throws IoError naming the path and "openBinaryFile".
std::string readFileBytes(const std::string& path);

// The same, with failures naming the file as `shownAs` (its key, say).
std::string readFileBytes(const std::string& path, const std::string& shownAs);

// The size of the file from its status when it is opened as readFileBytes
// opens it, without reading it; fails where that opening fails, alike.
std::int64_t readableFileSize(const std::string& path, const std::string& shownAs);

// Every byte until end of file on an open descriptor (standard input, say);
// a read failure throws IoError naming `name` and "hGetContents".
std::string readDescriptorBytes(int fd, const std::string& name);

}  // namespace corvane::services

#pragma once

// Whole-file reads, in binary: the bytes arrive as they are on disk.

#include <string>

namespace corvane::services {

// Every byte of the regular file at `path`, opened as openSourceFile opens it.
// A file that cannot be opened or read, and a path that names no regular file
// (a directory, a FIFO, a device, ...), throw IoError naming the path and
// "openBinaryFile".
std::string readFileBytes(const std::string& path);

// The same, with failures naming the file as `shownAs` (its key, say).
std::string readFileBytes(const std::string& path, const std::string& shownAs);

// Every byte until end of file on an open descriptor (standard input, say);
// a read failure throws IoError naming `name` and "hGetContents".
std::string readDescriptorBytes(int fd, const std::string& name);

}  // namespace corvane::services

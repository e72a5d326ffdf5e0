#pragma once

// Reading an open file to its end, for the whole-file reads and the source files alike.

#include <cstddef>
#include <string>

namespace corvane::services {

// Appends everything until end of file on `fd` to `bytes`, room made first for
// `expected` bytes; returns 0 or the errno of the failed read.
int appendFileBytes(int fd, std::string& bytes, std::size_t expected);

}  // namespace corvane::services

#pragma once

// Fresh memory that is about to be written whole. The socket server gives a large request's memory
// back once it is answered, so the next one's text lands in pages the system has yet to give: one
// fault for each, which cost as much as the rest of reading a document of megabytes.

#include <cstddef>

namespace corvane::app::jsonrpc {

// Below this, the pages are left to fault one by one: the call to fault them at once costs more.
inline constexpr std::size_t kPrefaultedBytes = std::size_t{256} << 10;

// Faults in, writable, the whole pages of the `size` bytes from `begin`, as writing them would one
// by one, in one call; their bytes stay as they are. Nothing where the system cannot.
void prefaultForWriting(char* begin, std::size_t size);

}  // namespace corvane::app::jsonrpc

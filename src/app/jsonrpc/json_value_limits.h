#pragma once

// The limits of one JSON value that a client sends, which the reader of the socket and the builder
// of plain values both keep.

#include <cstddef>

namespace corvane::app::jsonrpc {

// Limits of one value: nesting of arrays and objects, and the bytes it may take (white space
// before it included).
inline constexpr std::size_t kMaxValueDepth = 512;
inline constexpr std::size_t kMaxValueBytes = std::size_t{64} << 20;

}  // namespace corvane::app::jsonrpc

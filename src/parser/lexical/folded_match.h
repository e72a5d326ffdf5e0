#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::parser {

// Compares the next `key.size()` code points of `text` at `off` (all that is left when fewer
// remain) with `key` under full Unicode case folding. `key` must be ASCII and its own case fold
// (lower-case letters and punctuation). On a match returns true and sets the byte and code point
// lengths of the matched input.
bool matchFolded(std::string_view text, uint32_t off, std::string_view key, uint32_t& bytes, uint32_t& codePoints);

}  // namespace corvane::parser

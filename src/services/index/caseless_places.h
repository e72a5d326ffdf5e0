#pragma once

// Where an ASCII word stands in a text, in any case: what a lookup of one name reads instead of
// every item of a large part, as a declaration of the name must spell it there.

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane::services {

// Appends the offsets in [begin, end) of `text` where `word` (ASCII, in lower case) begins, each
// byte of it in either case, in ascending order; the word may run on past `end`.
void appendCaselessPlaces(std::string_view text, std::size_t begin, std::size_t end, std::string_view word,
                          std::vector<std::size_t>& places);

}  // namespace corvane::services

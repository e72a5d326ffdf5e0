#pragma once

// Whether a word being typed stands where a statement's label is named: after `exit` or `next`
// (the loop left or continued), and after the `end` that closes a labelled statement, with the
// reserved word that names its kind (`end loop`, `end process`, `end generate` ...) or alone.

#include <cstddef>
#include <string_view>

namespace corvane::services {

// `wordStart` is where the typed word begins in `text`.
bool labelNamedAt(std::string_view text, std::size_t wordStart);

}  // namespace corvane::services

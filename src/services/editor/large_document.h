#pragma once

#include <cstddef>

namespace corvane::services {

// An editor's document this large takes long to parse and to join the tables, so it is treated
// apart: its rows are served stale while they change, its words' places are kept with its text,
// and its text is the one string of a message taken rather than copied.
inline constexpr std::size_t kLargeDocumentBytes = std::size_t{1} << 20;

}  // namespace corvane::services

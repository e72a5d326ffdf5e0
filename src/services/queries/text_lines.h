#pragma once

// The lines of an editor's text as the queries count them: split at every line
// feed and every carriage return that no line feed follows (one before a line feed
// stays on its line); a final line end opens no further line, and an empty text
// has no lines.

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane::services {

// Line `index` (from 0) of `contents`, or nothing when the text has no such line.
std::optional<std::string_view> lineOfText(std::string_view contents, int64_t index);

}  // namespace corvane::services

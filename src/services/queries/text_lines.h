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

// The parser's column (from 1) of the place `codePoints` code points into a line: a tab advances
// to the next tab stop, as the parser counts; a place past the end counts one column a code point.
int64_t parserColumnOf(std::string_view line, int64_t codePoints);

// The line (from 1) on which a view into `text` begins; none for a view that lies elsewhere.
std::optional<uint32_t> lineOfView(std::string_view text, std::string_view view);

}  // namespace corvane::services

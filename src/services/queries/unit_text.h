#pragma once

// The text of the design unit around a cursor, to parse that unit alone: a query that parses a
// changed copy of an editor's text (a word put at the cursor) parses its unit, not the whole text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/editor/request_text.h"

namespace corvane::services {

// The lines of the design unit that holds line `line` of `text` (from the last line before it that
// begins with a design unit's keyword, with the context clause lines above that, and an
// architecture's entity or a package body's package above it, to the next such line or context
// clause after it), with `inserted` put at `at`, an offset in that line, and the number of the
// text's line that the unit's first line is. Found by the lines' first words alone: a unit that
// this cuts short does not parse.
struct UnitText {
  std::string text;
  std::int64_t firstLine = 0;
};
UnitText unitTextAround(const RequestText& text, std::int64_t line, std::size_t at, std::string_view inserted);

}  // namespace corvane::services

#pragma once

// Places in the lines of a text, as the queries count them (the lines of text/line_index.h).

#include <cstdint>
#include <string_view>

#include "parser/parse_result.h"
#include "services/symbols/name_place.h"

namespace corvane::services {

// The parser's column (from 1) of the place `codePoints` code points into a line: a tab advances
// to the next tab stop, as the parser counts; a place past the end counts one column a code point.
int64_t parserColumnOf(std::string_view line, int64_t codePoints);

// Where a name, a view into the parse's text, stands; no place for a view that lies elsewhere.
NamePlace namePlaceOfView(const parser::ParseResult& parse, std::string_view name);

}  // namespace corvane::services

#pragma once

// Places in the lines of a text, as the queries count them (the lines of text/line_index.h).

#include <cstdint>
#include <string_view>

#include "parser/parse_result.h"
#include "services/symbols/name_place.h"

namespace corvane::services {

// Where a name, a view into the parse's text, stands; no place for a view that lies elsewhere.
NamePlace namePlaceOfView(const parser::ParseResult& parse, std::string_view name);

}  // namespace corvane::services

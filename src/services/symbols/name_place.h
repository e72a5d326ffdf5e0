#pragma once

// Where a name stands, as an editor counts: kept beside a line by the symbols, the tables and the
// answers that an editor marks the name from.

#include <cstdint>
#include <string_view>

#include "syntax/spanned.h"

namespace corvane::services {

// The name's line from 1, and where on that line it begins and how long it is, in UTF-16 code
// units. A line of 0: the place is not known.
struct NamePlace {
  uint32_t line = 0;
  uint32_t character = 0;
  uint32_t units = 0;

  friend bool operator==(const NamePlace&, const NamePlace&) = default;
};

// Where `name`, a view into `text`, stands; `from` is a place of the text at or before it, within
// the construct that holds it. A name that is no view into the text has no place.
NamePlace namePlaceOf(std::string_view text, const syntax::SourcePos& from, std::string_view name);

}  // namespace corvane::services

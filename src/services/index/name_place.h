#pragma once

// Where a name stands, as an editor counts: kept beside a line by the tables and answers that an
// editor marks the name from.

#include <cstdint>

namespace corvane::services {

// The name's line from 1, and where on that line it begins and how long it is, in UTF-16 code
// units. A line of 0: the place is not known.
struct NamePlace {
  uint32_t line = 0;
  uint32_t character = 0;
  uint32_t units = 0;

  friend bool operator==(const NamePlace&, const NamePlace&) = default;
};

}  // namespace corvane::services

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

// Finds where the names of one text stand. Each answer reads the text on from the previous one, so
// names asked in the order they stand (those of a declaration, of a file) cost one pass over it,
// however many stand on one line; a name before the previous one is counted again from the place
// given with it.
class NamePlacer {
 public:
  explicit NamePlacer(std::string_view text) : text_(text) {}

  // Where `name`, a view into the text, stands; `from` is a place of the text at or before it, within
  // the construct that holds it. A name that is no view into the text has no place.
  NamePlace placeOf(const syntax::SourcePos& from, std::string_view name);

  // How many bytes of the text the answers have read: a measure of their work.
  uint64_t bytesRead() const { return bytesRead_; }

 private:
  std::string_view text_;
  bool counting_ = false;
  uint32_t offset_ = 0;  // where the count stands
  uint32_t line_ = 0;    // its line, from 1
  uint32_t units_ = 0;   // the UTF-16 units between its line's start and it
  uint64_t bytesRead_ = 0;
};

// The same for one name alone.
NamePlace namePlaceOf(std::string_view text, const syntax::SourcePos& from, std::string_view name);

}  // namespace corvane::services

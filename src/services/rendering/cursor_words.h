#pragma once

// Cutting the name at a cursor out of one line of the editor's text. Columns
// count code points before the cursor; a negative column counts as 0 and one
// past the end as the end. Identifier characters are Unicode letters, marks and
// numbers and "_".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::services {

// The identifier characters touching the cursor on both sides, joined; empty
// when none touches it. A selected name never comes back whole.
std::string identifierAt(std::string_view line, int64_t column);

// The dotted name that ends at the cursor, split at its dots.
struct NameParts {
  std::string word;                     // the piece after the last dot, possibly empty
  std::vector<std::string> qualifiers;  // the pieces before it, nearest to the cursor first
};
NameParts namePartsBeforeCursor(std::string_view line, int64_t column);

}  // namespace corvane::services

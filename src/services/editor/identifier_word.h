#pragma once

#include <string_view>

namespace corvane::services {

// Whether the word cut at a cursor can name a declaration: not a reserved word
// in any case, not empty, a letter or "_" first, then letters, marks, numbers
// or "_" only.
bool isIdentifierWord(std::string_view word);

}  // namespace corvane::services

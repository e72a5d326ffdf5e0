#pragma once

#include <string>
#include <string_view>

namespace corvane::parser {

// The key under which a VHDL name is stored and looked up everywhere (reserved
// words, design index, symbols, scope tables, editor queries): each character
// replaced by its simple lower-case mapping, except U+0130, which becomes "i"
// followed by U+0307. Lower-casing, not case folding: U+00DF and U+03C2 stay.
std::string nameKey(std::string_view name);

}  // namespace corvane::parser

#include "parser/lexical/name_key.h"

#include "parser/lexical/unicode.h"

namespace corvane::parser {

std::string nameKey(std::string_view name) { return lowerCase(name); }

}  // namespace corvane::parser

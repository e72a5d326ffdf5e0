#include "services/symbols/written_name.h"

#include <algorithm>
#include <array>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

bool basicIdentifier(std::string_view name) {
  uint32_t length = 0;
  const char32_t first = text::decodeAt(name, 0, length);
  if (!parser::isLetter(first)) return false;
  char32_t previous = first;
  for (uint32_t i = length; i < name.size(); i += length) {
    const char32_t c = text::decodeAt(name, i, length);
    if (!parser::isIdentChar(c) || (c == '_' && previous == '_')) return false;
    previous = c;
  }
  return previous != '_';
}

bool operatorSymbol(std::string_view name) {
  static constexpr std::array<std::string_view, 34> kOperators = {
      "and", "or",  "nand", "nor", "xor", "xnor", "not", "abs", "mod", "rem", "sll", "srl",
      "sla", "sra", "rol",  "ror", "=",   "/=",   "<",   "<=",  ">",   ">=",  "?=",  "?/=",
      "?<",  "?<=", "?>",   "?>=", "+",   "-",    "*",   "/",   "**",  "&"};
  const std::string key = parser::nameKey(name);
  return key == "??" || std::find(kOperators.begin(), kOperators.end(), key) != kOperators.end();
}

}  // namespace

bool extendedName(std::string_view name) {
  if (name.empty()) return false;
  if (operatorSymbol(name)) return false;
  return !basicIdentifier(name) || parser::isReservedWord(parser::nameKey(name));
}

std::string writtenName(std::string_view name) {
  if (!extendedName(name)) return std::string(name);
  // The tree keeps the text exactly, a backslash inside still doubled.
  return "\\" + std::string(name) + "\\";
}

}  // namespace corvane::services

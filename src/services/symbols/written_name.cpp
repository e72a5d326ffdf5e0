#include "services/symbols/written_name.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/operator_symbol.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/word.h"

namespace corvane::services {

bool extendedName(std::string_view name) {
  if (name.empty() || parser::isOperatorSymbol(name)) return false;
  // A basic identifier is a word that begins with a letter and keeps the rule on underscores.
  const bool basic = parser::isWholeWord(name) && parser::misplacedUnderscore(name) == std::string_view::npos;
  return !basic || parser::isReservedWord(parser::nameKey(name));
}

std::string writtenName(std::string_view name) {
  if (!extendedName(name)) return std::string(name);
  // The tree keeps the text exactly, a backslash inside still doubled.
  return "\\" + std::string(name) + "\\";
}

}  // namespace corvane::services

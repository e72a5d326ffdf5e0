#include "services/editor/identifier_word.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::services {

bool isIdentifierWord(std::string_view word) {
  if (word.empty() || parser::isReservedWord(parser::nameKey(word))) return false;
  uint32_t length = 0;
  const char32_t first = text::decodeAt(word, 0, length);
  if (first != '_' && !parser::isLetter(first)) return false;
  for (uint32_t i = length; i < word.size(); i += length)
    if (!parser::isIdentChar(text::decodeAt(word, i, length))) return false;
  return true;
}

}  // namespace corvane::services

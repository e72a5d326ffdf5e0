/*
 * Checks the word's shape first, so the lookup among the reserved words runs only for whole words.
 */
#include "services/editor/identifier_word.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/word.h"

namespace corvane::services {

bool isIdentifierWord(std::string_view word) {
  return parser::isWholeWord(word) && !parser::isReservedWord(parser::nameKey(word));
}

}  // namespace corvane::services

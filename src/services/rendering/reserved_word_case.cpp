/*
 * Walks the text piece by piece and rewrites reserved words where they stand; the length stays the
 * same, so the offsets the walk reports remain valid.
 */
#include "services/rendering/reserved_word_case.h"

#include <cctype>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cursor/text_pieces.h"

namespace corvane::services {

void upperCaseReservedWords(std::string& text) {
  // Where the word after an attribute's tick (`r'range`) begins: a name as written.
  std::size_t designator = std::string::npos;
  forEachTextPiece(text, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    // In `r'range` the tick is at 1, so designator becomes 2 and the word beginning at 2 is
    // skipped.
    if (piece == TextPiece::OtherCode && end == begin + 1 && text[begin] == '\'') designator = end;
    if (piece != TextPiece::Word || begin == designator ||
        !parser::isReservedWord(parser::nameKey(std::string_view(text).substr(begin, end - begin))))
      return true;
    for (std::size_t at = begin; at < end; ++at)
      text[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
    return true;
  });
}

}  // namespace corvane::services

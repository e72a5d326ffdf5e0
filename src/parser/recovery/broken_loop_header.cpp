/*
 * Finds where the body of a loop with a damaged header begins, by checks on the text alone, the
 * first mismatch answering 0.
 */
#include "parser/recovery/broken_loop_header.h"

#include <cstddef>

#include "parser/lexical/char_classes.h"
#include "parser/recovery/missing_semicolon.h"

namespace corvane::parser {

uint32_t brokenLoopHeaderEnd(std::string_view text, uint32_t at) {
  const size_t before = blanksStart(text, at);
  const bool beginsLine = before == 0 || text.substr(before, at - before).find('\n') != std::string_view::npos;
  // `beginsLine` holds when `before` is 0, so `text[before - 1]` never reads ahead of the text.
  if (!beginsLine && text[before - 1] != ';') return 0;
  const uint32_t word = lastWordOfLine(text, at);
  const size_t lastWordEnd = word + 4;
  if (word == 0 || lastWordEnd > text.size() || !wordEndsAt(text, lastWordEnd, "loop") ||
      (lastWordEnd < text.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(text[lastWordEnd]))))
    return 0;
  if (wordEndsAt(text, blanksStart(text, lastWordEnd - 4), "end")) return 0;
  // A whole "for" before it begins the loop itself, where the list's skip stops.
  for (size_t i = at; i + 3 <= word; ++i)
    if (wordEndsAt(text, i + 3, "for") && (i + 3 == text.size() || !isWordOrNonAsciiByte(static_cast<unsigned char>(text[i + 3]))))
      return 0;
  // For "fo(r i in 1 to 5 loop" at offset 0, `word` is 17 and the result 21, just past "loop".
  return static_cast<uint32_t>(lastWordEnd);
}

}  // namespace corvane::parser

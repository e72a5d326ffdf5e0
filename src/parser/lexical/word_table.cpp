/*
 * Lower-cases a word into a caller's fixed buffer, one character at a time, for comparison with
 * table keys.
 */
#include "parser/lexical/word_table.h"

#include <cstring>
#include <string>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {

// No terminating zero is written, and after a refusal `out` may hold part of the word.
std::optional<size_t> lowerCaseKey(std::string_view word, char (&out)[kMaxWordKeyBytes]) {
  size_t n = 0;
  std::string lowered;  // one character's mapping: stays in the small-string buffer
  for (uint32_t i = 0; i < word.size();) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c < 0x80) {
      if (n == kMaxWordKeyBytes) return std::nullopt;
      out[n++] = asciiLower(c);
      ++i;
      continue;
    }
    uint32_t len;
    const char32_t cp = text::decodeAt(word, i, len);
    i += len;
    lowered.clear();
    appendLowerCase(lowered, cp);
    // `n` never passes 16, so the subtraction cannot wrap; with 15 bytes written, a two-byte
    // mapping is refused before the copy.
    if (lowered.size() > kMaxWordKeyBytes - n) return std::nullopt;
    std::memcpy(out + n, lowered.data(), lowered.size());
    n += lowered.size();
  }
  return n;
}

}  // namespace corvane::parser

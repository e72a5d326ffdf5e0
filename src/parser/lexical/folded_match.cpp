#include "parser/lexical/folded_match.h"

#include <string>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

// Characters outside ASCII can fold to ASCII letters (U+017F to "s", U+212A to "k") or fold to
// several characters (U+00DF to "ss"), so the chunk is folded character by character.
bool matchFoldedSlow(std::string_view text, uint32_t off, std::string_view key, uint32_t& bytes,
                     uint32_t& codePoints) {
  std::string folded;  // at most three characters: stays in the small-string buffer
  size_t k = 0;
  uint32_t i = off, n = 0;
  for (; n < key.size() && i < text.size(); ++n) {
    uint32_t len;
    const char32_t c = text::decodeAt(text, i, len);
    i += len;
    folded.clear();
    appendCaseFold(folded, c);
    if (folded.size() > key.size() - k || key.compare(k, folded.size(), folded) != 0) return false;
    k += folded.size();
  }
  if (k != key.size()) return false;
  bytes = i - off;
  codePoints = n;
  return true;
}

}  // namespace

bool matchFolded(std::string_view text, uint32_t off, std::string_view key, uint32_t& bytes, uint32_t& codePoints) {
  const auto* q = reinterpret_cast<const unsigned char*>(text.data()) + off;
  const size_t left = text.size() - off;
  for (size_t i = 0; i < key.size(); ++i) {
    if (i == left) return false;  // an ASCII chunk shorter than the key
    if (q[i] >= 0x80) return matchFoldedSlow(text, off, key, bytes, codePoints);
    // An ASCII character folds to one ASCII character, so a mismatch here is final.
    if (asciiLower(q[i]) != key[i]) return false;
  }
  bytes = codePoints = static_cast<uint32_t>(key.size());
  return true;
}

}  // namespace corvane::parser

#include "parser/lexical/word.h"

#include "parser/kernel/utf8.h"
#include "parser/lexical/unicode.h"

namespace corvane::parser {
namespace {

bool isAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

bool isAsciiWordChar(unsigned char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

Res wordText(Parser& p, std::string_view& word) {
  static const ExpSet kExpected = [] {
    ExpSet s = ExpSet::of(internToken("_"));
    s.add(internLabel("letter"));
    return s;
  }();
  const std::string_view text = p.text;
  const uint32_t start = p.s.off;
  if (p.atEnd()) return p.failChunk(1, kExpected);
  uint32_t i = start, len;
  const unsigned char c0 = p.peek();
  if (c0 < 0x80) {
    if (!isAsciiLetter(c0) && c0 != '_') return p.failChunk(1, kExpected);
    len = 1;
  } else if (!isLetter(decodeAt(text, i, len))) {
    return p.failChunk(1, kExpected);
  }
  i += len;
  uint32_t codePoints = 1;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (!isAsciiWordChar(c)) break;
      ++i;
    } else {
      const char32_t cp = decodeAt(text, i, len);
      if (!isIdentChar(cp)) break;
      i += len;
    }
    ++codePoints;
  }
  word = text.substr(start, i - start);
  p.s.off = i;  // a word holds no tab or line feed
  p.s.col += codePoints;
  p.h = Hints();
  return COk;
}

}  // namespace corvane::parser

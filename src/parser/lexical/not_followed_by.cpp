#include "parser/lexical/not_followed_by.h"

#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {

Outcome notFollowedByIdentChar(Parser& p) {
  if (p.atEnd()) return p.okEmpty();
  char32_t c = p.peek();
  if (c >= 0x80) {
    uint32_t len;
    c = text::decodeAt(p.text, p.s.off, len);
  }
  if (isIdentChar(c)) return p.failChunk(1, ExpSet());
  return p.okEmpty();
}

Outcome notFollowedByOperatorChar(Parser& p) {
  if (!p.atEnd() && isOperatorChar(p.peek())) return p.failChunk(1, ExpSet());
  return p.okEmpty();
}

}  // namespace corvane::parser

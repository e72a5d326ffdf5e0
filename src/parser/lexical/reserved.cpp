#include "parser/lexical/reserved.h"

#include "parser/kernel/utf8.h"
#include "parser/lexical/folded_match.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/unicode.h"

namespace corvane::parser {

namespace {

bool identCharFollows(const Parser& p) {
  if (p.atEnd()) return false;
  uint32_t len;
  return isIdentChar(decodeAt(p.text, p.s.off, len));
}

}  // namespace

Res reserved(Parser& p, const Token& keyword) {
  if (p.atEnd()) return p.failChunk(keyword.ncp, ExpSet::of(keyword.id));
  uint32_t bytes, codePoints;
  if (!matchFolded(p.text, p.s.off, keyword.text, bytes, codePoints))
    return p.failChunk(keyword.ncp, ExpSet::of(keyword.id));
  const State start = p.s;
  p.s.off += bytes;  // a matching chunk holds no tab or line feed
  p.s.col += codePoints;
  if (identCharFollows(p)) {
    p.failChunk(1, ExpSet());  // placed after the keyword, expecting nothing
    p.s = start;
    return EErr;
  }
  return spaceConsumer(p) == CErr ? CErr : COk;
}

}  // namespace corvane::parser

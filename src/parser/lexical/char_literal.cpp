/*
 * Reads one code point between two ticks without looking at which it is, so ''' yields the tick
 * itself.
 */
#include "parser/lexical/char_literal.h"

#include "parser/lexical/labels.h"
#include "parser/lexical/punctuation.h"
#include "text/utf8.h"

namespace corvane::parser {

Outcome charLiteralLexeme(Parser& p, char32_t& out) {
  Outcome r = matchTok(p, Tok::Tick);
  if (!isOk(r)) return r;
  if (p.atEnd()) {
    p.failChunk(0, labelItem(Label::Character));
    return ConsumedError;
  }
  uint32_t len;
  out = text::decodeAt(p.text, p.s.off, len);
  // The character may be a line feed or a tab, so advancePlain would not do.
  advance(p.s, p.text, len);
  if (!isOk(matchTok(p, Tok::Tick))) return ConsumedError;
  p.h = Hints();
  return ConsumedOk;
}

}  // namespace corvane::parser

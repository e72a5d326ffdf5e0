#include "parser/lexical/folded_token.h"

#include "parser/lexical/folded_match.h"

namespace corvane::parser {

Outcome matchTokenFolded(Parser& p, const Token& t, std::string_view* matched) {
  uint32_t bytes = 0, codePoints = 0;
  if (!t.text.empty() && (p.atEnd() || !matchFolded(p.text, p.s.off, t.text, bytes, codePoints)))
    return p.failChunk(t.ncp, t.id);
  if (matched) *matched = p.text.substr(p.s.off, bytes);
  // Token texts hold no tab or line feed, and those fold only to themselves: every character
  // matched takes one column.
  p.s.off += bytes;
  p.s.col += codePoints;
  p.h = Hints();
  return bytes ? ConsumedOk : EmptyOk;
}


}  // namespace corvane::parser

#pragma once

#include <cstring>
#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A fixed punctuation text with its interned expected item. Make each once:
//   static const Token kSemicolon = makeToken(";");
struct Token {
  ItemId id;
  std::string_view text;  // ASCII, without tabs or line feeds
  uint32_t ncp;
};

Token makeToken(std::string_view text);

// Consumes exactly the token text or nothing. A mismatch fails empty at the current position
// with the next |token| characters (or end of input) as the unexpected item. Skips no white space.
inline Outcome matchToken(Parser& p, const Token& t) {
  if (t.text.empty()) return p.okEmpty();
  // Most attempts fail on the first byte; look at it before comparing the rest.
  // Delimiters are mostly one character: no comparison of the rest is called for.
  if (p.remaining() >= t.text.size() && *p.cur() == t.text[0] &&
      (t.text.size() == 1 || std::memcmp(p.cur() + 1, t.text.data() + 1, t.text.size() - 1) == 0)) {
    advancePlain(p.s, static_cast<uint32_t>(t.text.size()));
    p.h = Hints();
    return ConsumedOk;
  }
  return p.failChunk(t.ncp, t.id);
}

// Succeeds empty at the end of the input; otherwise expects the end of input.
inline Outcome endOfInput(Parser& p) {
  if (p.atEnd()) return p.okEmpty();
  return p.failChunk(1, endOfInputItem());
}

}  // namespace corvane::parser

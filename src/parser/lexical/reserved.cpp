#include "parser/lexical/reserved.h"

#include "parser/lexical/folded_token.h"
#include "parser/lexical/not_followed_by.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Outcome reserved(Parser& p, const Token& keyword) {
  // Most attempts fail on the first character, and an ASCII character folds only to its own
  // lower case: the folded comparison would fail the same way.
  if (!p.atEnd() && !keyword.text.empty()) {
    const unsigned char c = p.peek();
    if (c < 0x80 && (c >= 'A' && c <= 'Z' ? c + 32 : c) != static_cast<unsigned char>(keyword.text[0]))
      return p.failChunk(keyword.ncp, keyword.id);
  }
  const State start = p.s;
  if (matchTokenFolded(p, keyword) == EmptyError) return EmptyError;
  // The boundary error stays where it lies, after the keyword, so it outweighs failures at the start.
  if (notFollowedByIdentChar(p) == EmptyError) {
    p.s = start;
    return EmptyError;
  }
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

}  // namespace corvane::parser

#include "parser/lexical/reserved.h"

#include "parser/lexical/folded_token.h"
#include "parser/lexical/guards.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Res reserved(Parser& p, const Token& keyword) {
  const State start = p.s;
  if (matchTokenFolded(p, keyword) == EErr) return EErr;
  // The boundary error stays where it lies, after the keyword, so it outweighs failures at the start.
  if (notFollowedByIdentChar(p) == EErr) {
    p.s = start;
    return EErr;
  }
  return spaceConsumer(p) == CErr ? CErr : COk;
}

}  // namespace corvane::parser

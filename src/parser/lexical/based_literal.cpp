#include "parser/lexical/based_literal.h"

#include "parser/lexical/runs.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {

Res basedNumberPart(Parser& p, BasedLiteralPieces& out) {
  // The base and the first "#" are tried as a unit.
  Res head = attempt(p, [&](Parser& q) {
    scanDecimalDigits(q, out.base);
    return matchTok(q, Tok::Hash);
  });
  if (!isOk(head)) return head;
  scanBasedDigits(p, out.digits);
  if (!isOk(matchTok(p, Tok::Hash))) return CErr;
  p.h = Hints();
  return COk;
}

}  // namespace corvane::parser

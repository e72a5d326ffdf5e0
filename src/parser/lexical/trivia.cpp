#include "parser/lexical/trivia.h"

#include "parser/lexical/delimited.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Res scanTrivia(Parser& p) { return alt(p, skipWhiteSpaceRun, skipLineComment, skipBlockComment); }

Res skipTrivia(Parser& p) {
  bool any = false;
  Hints last;
  for (;;) {
    Res r = scanTrivia(p);
    if (r == CErr) return CErr;
    if (r == EErr) break;
    any = true;
    last = p.h;
  }
  // The failed scan lies at the current position and always expects something.
  p.h = concatHints(last, Hints::one(p.err.expected));
  return okRes(any);
}

}  // namespace corvane::parser

#include "parser/lexical/trivia.h"

#include "parser/lexical/delimited.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Outcome scanTrivia(Parser& p) { return alt(p, skipWhiteSpaceRun, skipLineComment, skipBlockComment); }

Outcome skipTrivia(Parser& p) {
  bool any = false;
  Hints last;
  for (;;) {
    Outcome r = scanTrivia(p);
    if (r == ConsumedError) return ConsumedError;
    if (r == EmptyError) break;
    any = true;
    last = p.h;
  }
  // The failed scan lies at the current position and always expects something.
  p.h = concatHints(last, Hints::one(p.err.expected));
  return okOutcome(any);
}

}  // namespace corvane::parser

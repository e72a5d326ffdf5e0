/*
 * Reads the choices of case alternatives, from a single choice through the bar-separated list to
 * the "when" in front of it.
 */
#include "parser/kernel/small_vector.h"
#include "parser/statements/choices.h"

#include <vector>

#include "parser/expressions/ranges.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lists.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseCaseMatch(Parser& p, syntax::CaseMatch& out) {
  return alt(
      p,
      [&](Parser& p) {
        const Outcome r = reservedKw(p, Kw::Others);
        if (isOk(r)) out = syntax::CaseOthers{};
        return r;
      },
      [&](Parser& p) {
        Seq seq(p);
        // Saved before the expression is read, since `parseCaseChoice` takes over behind it: in "1
        // to 3" it receives 1 as `first`, with the input at "to" and `start` still at the 1.
        const State start = p.s;
        const syntax::Expression* first = nullptr;
        if (!seq(parseExpression(p, first))) return seq.fail();
        if (!seq(parseCaseChoice(p, start, first, out))) return seq.fail();
        return seq.ok();
      });
}

Outcome parseChoiceList(Parser& p, syntax::List<syntax::CaseMatch>& out) {
  // Choices gather in a local buffer and reach the arena only when the whole list has parsed, so a
  // failure leaves `out` as it was.
  SmallVector<syntax::CaseMatch> choices;
  const Outcome r = barList(p, choices, parseCaseMatch);
  if (isOk(r)) out = p.arena->copyList(choices);
  return r;
}

Outcome parseCaseAlternative(Parser& p, syntax::List<syntax::CaseMatch>& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseChoiceList(p, out))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

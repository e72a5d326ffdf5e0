/*
 * Answers whether an assignment begins here, first by a cheap look at the text and, where that
 * rules nothing out, by reading target and symbol inside `attempt`.
 */
#include "parser/statements/assignment_start.h"

#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/assignment_start_check.h"
#include "parser/statements/assignment_target.h"

namespace corvane::parser {

Outcome assignmentStartAhead(Parser& p, AssignmentSymbols symbols) {
  if (noAssignmentStartAt(p)) {
    // The early exit builds its failure by hand, so that no error of an earlier read stays in
    // `p.err`.
    p.err = Err();
    p.err.at = p.s;
    return EmptyError;
  }
  return attempt(p, [symbols](Parser& q) {
    Seq seq(q);
    syntax::AssignmentTarget target;
    if (!seq(parseAssignmentTarget(q, target))) return seq.fail();
    auto lessEqual = [](Parser& r) { return symbol(r, Tok::LessEqual); };
    if (symbols == AssignmentSymbols::SignalOnly) {
      if (!seq(lessEqual(q))) return seq.fail();
      return seq.ok();
    }
    auto colonEqual = [](Parser& r) { return symbol(r, Tok::ColonEqual); };
    if (!seq(alt(q, lessEqual, colonEqual))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser

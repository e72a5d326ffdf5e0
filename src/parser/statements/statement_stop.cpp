#include "parser/statements/statement_stop.h"

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/assignment_target.h"

namespace corvane::parser {
namespace {

// A target followed by "<=" or ":=", given back whole when either part fails. The target is read
// once for both symbols: only whether this matches counts, never its error.
Res assignmentHeadAhead(Parser& p) {
  return attempt(p, [](Parser& p) {
    Seq seq(p);
    syntax::LVar target;
    if (!seq(parseAssignmentTarget(p, target))) return seq.fail();
    auto lessEqual = [](Parser& q) { return symbol(q, Tok::LessEqual); };
    auto colonEqual = [](Parser& q) { return symbol(q, Tok::ColonEqual); };
    if (!seq(alt(p, lessEqual, colonEqual))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Res statementListEnd(Parser& p, StatementListEnd end) {
  switch (end) {
    case StatementListEnd::End: return reservedKw(p, Kw::End);
    case StatementListEnd::EndElsifElse: return keywordEndElsifElse(p);
    case StatementListEnd::EndOrWhen: return keywordEndOrWhen(p);
  }
  return reservedKw(p, Kw::End);
}

Res StatementStop::operator()(Parser& p) const {
  return alt(
      p, [this](Parser& q) { return statementListEnd(q, end); },
      [](Parser& q) { return keywordStopSet(q, KeywordStopSet::SequentialStatementStart); }, assignmentHeadAhead);
}

}  // namespace corvane::parser

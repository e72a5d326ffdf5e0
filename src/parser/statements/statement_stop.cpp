#include "parser/statements/statement_stop.h"

#include "parser/kernel/unhinted.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/statements/assignment_start.h"

namespace corvane::parser {
Outcome statementListEnd(Parser& p, StatementListEnd end) {
  switch (end) {
    case StatementListEnd::End:
    case StatementListEnd::EndOfBody: return reservedKw(p, Kw::End);
    case StatementListEnd::EndElsifElse: return keywordEndElsifElse(p);
    case StatementListEnd::EndOrWhen: return keywordEndOrWhen(p);
  }
  return reservedKw(p, Kw::End);
}

namespace {

// The list's end, but not an "end;" where that closes nothing the list is in.
Outcome listEndStop(Parser& p, StatementListEnd end) {
  const State at = p.s;
  const bool atEnd = atKeyword(p, Kw::End);
  const Outcome r = statementListEnd(p, end);
  if (!isOk(r) || !atEnd || end == StatementListEnd::EndOfBody || p.atEnd() || p.peek() != ';') return r;
  p.s = at;
  return failWithoutTrace(p);
}

}  // namespace

Outcome StatementStop::operator()(Parser& p) const {
  return alt(
      p, [this](Parser& q) { return listEndStop(q, end); },
      [](Parser& q) { return keywordStopSet(q, KeywordStopSet::SequentialStatementStart); },
      // A while loop passed over would leave its "end loop" to close what encloses it. Only one
      // that begins its line: the skip steps through string literals, where the word can stand.
      [](Parser& q) { return beginsLaterLine(q.text, q.s.off) ? reservedKw(q, Kw::While) : failWithoutTrace(q); },
      [](Parser& q) { return assignmentStartAhead(q, AssignmentSymbols::SignalOrVariable); });
}

}  // namespace corvane::parser

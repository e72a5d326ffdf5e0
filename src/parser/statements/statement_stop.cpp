#include "parser/statements/statement_stop.h"

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/statements/assignment_start.h"

namespace corvane::parser {
Outcome statementListEnd(Parser& p, StatementListEnd end) {
  switch (end) {
    case StatementListEnd::End: return reservedKw(p, Kw::End);
    case StatementListEnd::EndElsifElse: return keywordEndElsifElse(p);
    case StatementListEnd::EndOrWhen: return keywordEndOrWhen(p);
  }
  return reservedKw(p, Kw::End);
}

Outcome StatementStop::operator()(Parser& p) const {
  return alt(
      p, [this](Parser& q) { return statementListEnd(q, end); },
      [](Parser& q) { return keywordStopSet(q, KeywordStopSet::SequentialStatementStart); },
      [](Parser& q) { return assignmentStartAhead(q, AssignmentSymbols::SignalOrVariable); });
}

}  // namespace corvane::parser

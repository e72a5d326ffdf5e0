/*
 * Hands parseDeclarativePart what a process or subprogram needs: "begin" as end word, its stop
 * set, its item parser and sequential statements to follow.
 */
#include "parser/declarations/process_declarative_part.h"

#include "parser/declarations/declarative_item.h"
#include "parser/declarations/declarative_part.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseProcessDeclarativePart(Parser& p, List<Spanned<ProcessDecl>>& out) {
  return parseDeclarativePart(p, Kw::Begin, KeywordStopSet::ProcessDeclItemStart, parseProcessDeclarativeItem, out,
                              StatementsAfter::Sequential);
}

}  // namespace corvane::parser

/*
 * Runs the general declarative part loop with the architecture's item parser up to "begin", using
 * the stop set that the items themselves recover with.
 */
#include "parser/declarations/architecture_declarative_part.h"

#include "parser/declarations/declarative_item.h"
#include "parser/declarations/declarative_part.h"

namespace corvane::parser {

Outcome parseArchitectureDeclarativePart(Parser& p, syntax::List<syntax::Spanned<syntax::ArchDecl>>& out) {
  return parseDeclarativePart(p, Kw::Begin, KeywordStopSet::ArchDeclItemStart, parseArchitectureDeclarativeItem, out,
                              StatementsAfter::Concurrent);
}

}  // namespace corvane::parser

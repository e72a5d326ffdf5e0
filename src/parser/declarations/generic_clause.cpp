/*
 * Supplies the generic keyword and an item parser to the shared interface clause parser, wrapping
 * each item so that its source span is stored with it.
 */
#include "parser/declarations/generic_clause.h"

#include "parser/declarations/interface_generic.h"
#include "parser/declarations/parenthesized_list.h"
#include "parser/lexical/with_span.h"

namespace corvane::parser {

Outcome parseGenericClause(Parser& p, syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& out) {
  return parseInterfaceClause(p, Kw::Generic, out, [](Parser& q, syntax::Spanned<syntax::Generic>& generic) {
    return withSpan(q, generic, parseInterfaceGeneric);
  });
}

}  // namespace corvane::parser

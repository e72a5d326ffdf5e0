#include "parser/declarations/generic_clause.h"

#include "parser/declarations/interface_generic.h"
#include "parser/declarations/parenthesized_list.h"
#include "parser/lexical/located.h"

namespace corvane::parser {

Outcome parseGenericClause(Parser& p, syntax::Opt<syntax::List<syntax::Info<syntax::Generic>>>& out) {
  return parseInterfaceClause(p, Kw::Generic, out, [](Parser& q, syntax::Info<syntax::Generic>& generic) {
    return withInfo(q, generic, parseInterfaceGeneric);
  });
}

}  // namespace corvane::parser

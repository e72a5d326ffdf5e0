/*
 * Reads a subprogram's generic list and generic map aspect into locals that end with the call, so
 * the caller gets only the outcome and the parser's new state.
 */
#include "parser/declarations/subprogram_header.h"

#include <vector>

#include "parser/declarations/interface_generic.h"
#include "parser/expressions/map_aspects.h"
#include "parser/lexical/with_span.h"

namespace corvane::parser {

Outcome parseSubprogramGenerics(Parser& p) {
  return optional(p, [](Parser& q) {
    std::vector<syntax::Spanned<syntax::Generic>> generics;
    syntax::Opt<const syntax::PortMap*> genericMap;
    Seq seq(q);
    if (!seq(reservedKw(q, Kw::Generic))) return seq.fail();
    // An interface subprogram may have a generic list of its own.
    NestingGuard nesting(q);
    // An interface generic can lead back here, so the depth is tested before the list is read, and
    // too deep a nesting fails instead of recursing further.
    if (nesting.tooDeep() && !seq(nesting.fail())) return seq.fail();
    if (!seq(parseParenthesizedList(q, generics,
                                    [](Parser& r, syntax::Spanned<syntax::Generic>& generic) {
                                      return withSpan(r, generic, parseInterfaceGeneric);
                                    })) ||
        !seq(parseGenericMapAspect(q, genericMap)))
      return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser

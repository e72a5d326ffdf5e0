/*
 * Turns what follows an allocator's type mark into a qualified expression or a subtype, both built
 * in the parser's arena. The tick decides: without it the first alternative consumes nothing and
 * the constraint reading takes over.
 */
#include "parser/kernel/small_vector.h"
#include "parser/expressions/allocator.h"

#include <vector>

#include "parser/expressions/aggregates.h"
#include "parser/expressions/constraints.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseAllocator(Parser& p, const syntax::Name& typeMark, syntax::Allocator& out) {
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        SmallVector<syntax::ElementAssociation> associations;
        if (!seq(symbol(p, Tok::Tick))) return seq.fail();
        if (!seq(symbol(p, Tok::LParen))) return seq.fail();
        if (!seq(parseElementAssociations(p, associations))) return seq.fail();
        if (!seq(symbol(p, Tok::RParen))) return seq.fail();
        out = syntax::AllocatorQualifiedExpression{p.arena->make<syntax::Qualification>(typeMark, keepList(*p.arena, associations))};
        return seq.ok();
      },
      [&](Parser& p) {
        const syntax::TypeConstraint* constraint = nullptr;
        const Outcome r = parseOptionalTypeConstraint(p, constraint);
        // A missing constraint is still a success, so a bare type mark gives a type whose
        // constraint is null.
        if (isOk(r)) out = syntax::AllocatorType{p.arena->make<syntax::Type>(typeMark, constraint)};
        return r;
      });
}

}  // namespace corvane::parser

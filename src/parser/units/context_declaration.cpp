/*
 * Reads a context declaration in three steps: the header under recovery, the clauses as a list
 * recovered item by item, and the closer. Header and list share one definition of where reading
 * may resume, so after a broken header the clause list starts at a place it can handle. Sound
 * clauses are collected in order and copied to the arena once the list is done.
 */
#include "parser/units/context_declaration.h"

#include <vector>

#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/items_until_end.h"
#include "parser/recovery/unit_header.h"
#include "parser/units/context_items.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// Where a context declaration whose header or clause broke reads on: a clause or "end".
Outcome contextClauseStart(Parser& p) {
  // "end" is among the words so that a fault in the last clause, or in a header with no clauses
  // after it, still leads to the closer.
  return alt(
      p, [](Parser& q) { return reservedKw(q, Kw::Library); }, [](Parser& q) { return reservedKw(q, Kw::Use); },
      [](Parser& q) { return reservedKw(q, Kw::Context); }, [](Parser& q) { return reservedKw(q, Kw::End); });
}

// The clauses up to "end"; a fault in one costs the declaration nothing.
Outcome parseContextClauses(Parser& p, const Hints& pending,
                            syntax::List<syntax::Spanned<syntax::ContextItem>>& out) {
  std::vector<syntax::Spanned<syntax::ContextItem>> read;
  auto clause = [&](Parser& q) {
    syntax::Spanned<syntax::ContextItem> item{};
    const Outcome r = withSpan(q, item, parseContextClauseItem);
    // Only a clause read to its ";" is stored; a broken one leaves no entry in the list.
    if (isOk(r)) read.push_back(item);
    return r;
  };
  const Outcome r = recoverItemsUntilEnd(p, FirstItem::Optional, pending, clause, symSemicolonTerm,
                                         contextClauseStart, unitHeaderCannotGoOn);
  // On failure `out` is left untouched.
  if (isOk(r)) out = p.arena->copyList(read);
  return r;
}

}  // namespace

Outcome parseContextDeclaration(Parser& p, syntax::ContextDeclaration& declaration) {
  auto header = [&](Parser& q) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, declaration.contextName))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Is))) return seq.fail();
    return seq.ok();
  };
  Seq seq(p);
  if (!seq(recoverUnitHeader(p, header, contextClauseStart))) return seq.fail();
  // pending() is taken after the header has gone through `seq`, so what the header left pending
  // reaches the list; taken earlier, it would lack that.
  if (!seq(parseContextClauses(p, seq.pending(), declaration.contextItems))) return seq.fail();
  // Uses the name stored by the header, which therefore has to be parsed before.
  if (!seq(parseEndStatementOf(p, Construct::Context, declaration.contextName.value))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

/*
 * Reads library clauses, use clauses and context references, alone or as a sequence.
 * parseContextClauseItem picks the kind by its keyword, has closedClause add the ";" to the
 * matching clause parser, and wraps the result in the item variant. Names are gathered in local
 * vectors and copied to the arena when a list is complete. Only the context reference needs to
 * look beyond its keyword, because a context declaration begins with the same one.
 */
#include "parser/units/context_items.h"

#include <vector>

#include "parser/declarations/use_clause.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::ContextItem;
using syntax::Spanned;

// A clause and the ";" that closes it.
template <class Clause>
Outcome closedClause(Parser& p, Clause&& clause) {
  // Fails without consuming just where the clause does; with the clause read, a missing ";" is a
  // failure after input was consumed.
  Seq seq(p);
  if (!seq(clause(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// "." identifier, one selection of a selected name.
Outcome dotIdentifier(Parser& p) {
  std::string_view ignored;
  Seq seq(p);
  if (!seq(symbol(p, Tok::Dot))) return seq.fail();
  if (!seq(parseIdentifier(p, ignored))) return seq.fail();
  return seq.ok();
}

// The rest of a context's name after its library: "." identifier {"." identifier}. A name of
// more than two parts names no context: it is read and `names` is left without it.
Outcome contextNameRest(Parser& p, Spanned<syntax::ContextName>& name, std::vector<Spanned<syntax::ContextName>>& names) {
  // Set by any part after the second. "lib.ctx" is stored; "lib.ctx.extra" sets it and is left
  // out, yet the call succeeds, so parsing goes on behind the name.
  bool longer = false;
  Seq seq(p);
  if (!seq(symbol(p, Tok::Dot))) return seq.fail();
  if (!seq(parseLocatedIdentifier(p, name.value.contextUnit))) return seq.fail();
  if (!seq(many(p, [&](Parser& q) {
        Outcome r = dotIdentifier(q);
        if (isOk(r)) longer = true;
        return r;
      })))
    return seq.fail();
  // The library part must already be in `name`: both callers read it first, and the span of the
  // whole name starts there.
  name.start = name.value.contextLibrary.start;
  name.end = sourcePos(p.s);
  if (!longer) names.push_back(name);
  return seq.ok();
}

// identifier "." identifier {"." identifier}: one name of a context reference.
Outcome contextName(Parser& p, std::vector<Spanned<syntax::ContextName>>& names) {
  Spanned<syntax::ContextName> name{};
  Seq seq(p);
  if (!seq(parseLocatedIdentifier(p, name.value.contextLibrary))) return seq.fail();
  if (!seq(contextNameRest(p, name, names))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseContextClauseItem(Parser& p, ContextItem& item) {
  auto library = [&](Parser& q) {
    syntax::Library clause;
    Outcome r = closedClause(q, [&](Parser& s) { return parseLibraryClause(s, clause); });
    // `item` is assigned only when the clause and its ";" were read, so a failed alternative never
    // leaves half a clause in it. The other two kinds do the same.
    if (isOk(r)) item = syntax::LibTop{clause};
    return r;
  };
  auto use = [&](Parser& q) {
    syntax::UseClauses clauses;
    Outcome r = closedClause(q, [&](Parser& s) { return parseUseKeywordClause(s, clauses); });
    if (isOk(r)) item = syntax::UseTop{clauses};
    return r;
  };
  // Unnamed where no clause begins, like the other clauses.
  auto context = [&](Parser& q) {
    syntax::List<Spanned<syntax::ContextName>> names;
    Outcome r = hidden(q, [&](Parser& s) {
      return closedClause(s, [&](Parser& t) { return parseContextReference(t, names); });
    });
    if (isOk(r)) item = syntax::ContextRefTop{names};
    return r;
  };
  // Each alternative begins with a different reserved word, so at most one gets past its first
  // token.
  return alt(p, library, use, context);
}

Outcome parseLibraryClause(Parser& p, syntax::Library& clause) {
  std::vector<Spanned<std::string_view>> names;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Library))) return seq.fail();
  if (!seq(nonEmptyCommaList(p, names, parseLocatedIdentifier))) return seq.fail();
  // The vector ends with this call; the clause keeps the arena's copy.
  clause = syntax::Library{p.arena->copyList(names)};
  return seq.ok();
}

Outcome parseContextReference(Parser& p, syntax::List<Spanned<syntax::ContextName>>& names) {
  std::vector<Spanned<syntax::ContextName>> read;
  Spanned<syntax::ContextName> first{};
  Seq seq(p);
  // Up to the first "." the words may still begin a context declaration ("context" name "is").
  if (!seq(attempt(p, [&](Parser& q) {
        Seq head(q);
        if (!head(reservedKw(q, Kw::Context))) return head.fail();
        if (!head(parseLocatedIdentifier(q, first.value.contextLibrary))) return head.fail();
        if (!head(lookAhead(q, [](Parser& r) { return symbol(r, Tok::Dot); }))) return head.fail();
        return head.ok();
      })))
    return seq.fail();
  // From here on the input is committed to a reference: a fault after the "." is a consumed
  // failure.
  if (!seq(contextNameRest(p, first, read))) return seq.fail();
  // Later names need no such check, as a "," has already settled what this is. "context a.b,
  // c.d.e;" reads both names and keeps only a.b.
  if (!seq(many(p, [&](Parser& q) {
        Seq next(q);
        if (!next(symbol(q, Tok::Comma))) return next.fail();
        if (!next(contextName(q, read))) return next.fail();
        return next.ok();
      })))
    return seq.fail();
  names = p.arena->copyList(read);
  return seq.ok();
}

Outcome parseContextItem(Parser& p, syntax::List<Spanned<ContextItem>>& items) {
  std::vector<Spanned<ContextItem>> read;
  // The loop ends in success where no clause begins. A clause that breaks after its keyword makes
  // the whole call fail, and `items` then keeps its former value although earlier clauses were
  // read.
  Outcome r = many(p, [&](Parser& q) {
    Spanned<ContextItem> item{};
    Outcome ri = withSpan(q, item, parseContextClauseItem);
    if (isOk(ri)) read.push_back(item);
    return ri;
  });
  // With no clause at all this stores an empty list.
  if (isOk(r)) items = p.arena->copyList(read);
  return r;
}

}  // namespace corvane::parser

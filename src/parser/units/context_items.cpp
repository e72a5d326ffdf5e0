#include "parser/units/context_items.h"

#include <vector>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/located.h"
#include "parser/lexical/names.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::ContextItem;
using syntax::Info;

// A clause and the ";" that closes it.
template <class Clause>
Res closedClause(Parser& p, Clause&& clause) {
  Seq seq(p);
  if (!seq(clause(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// "." identifier, one selection of a selected name.
Res dotIdentifier(Parser& p) {
  std::string_view ignored;
  Seq seq(p);
  if (!seq(symbol(p, Tok::Dot))) return seq.fail();
  if (!seq(parseIdentifier(p, ignored))) return seq.fail();
  return seq.ok();
}

// identifier "." identifier {"." identifier}, read and not kept.
Res selectedName(Parser& p) {
  std::string_view ignored;
  Seq seq(p);
  if (!seq(parseIdentifier(p, ignored))) return seq.fail();
  if (!seq(dotIdentifier(p))) return seq.fail();
  if (!seq(many(p, dotIdentifier))) return seq.fail();
  return seq.ok();
}

// A clause of a context clause; `kept` tells whether `item` holds it (a context reference is
// read and not kept).
Res contextItem(Parser& p, ContextItem& item, bool& kept) {
  kept = true;
  auto library = [&](Parser& q) {
    syntax::Library clause;
    Res r = closedClause(q, [&](Parser& s) { return parseLibraryClause(s, clause); });
    if (isOk(r)) item = syntax::LibTop{clause};
    return r;
  };
  auto use = [&](Parser& q) {
    syntax::UseClauses clauses;
    Res r = closedClause(q, [&](Parser& s) { return parseUseKeywordClause(s, clauses); });
    if (isOk(r)) item = syntax::UseTop{clauses};
    return r;
  };
  // Unnamed where no clause begins, like the other clauses.
  auto context = [&](Parser& q) {
    kept = false;
    return hidden(q, [](Parser& r) { return closedClause(r, parseContextReference); });
  };
  return alt(p, library, use, context);
}

}  // namespace

Res parseLibraryClause(Parser& p, syntax::Library& clause) {
  std::vector<Info<std::string_view>> names;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Library))) return seq.fail();
  if (!seq(commaList(p, names, parseLocatedIdentifier))) return seq.fail();
  clause = syntax::Library{p.arena->copyList(names)};
  return seq.ok();
}

Res parseOptionalDotNameRoot(Parser& p, const syntax::NameRoot*& root) {
  root = nullptr;
  bool dotted = false;
  Seq seq(p);
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Dot); }, &dotted))) return seq.fail();
  if (!dotted) return seq.ok();
  syntax::NameRoot read;
  if (!seq(parseNameRoot(p, read))) return seq.fail();
  root = p.arena->make<syntax::NameRoot>(read);
  return seq.ok();
}

Res parseUseItem(Parser& p, Info<syntax::Use>& item) {
  return withInfo(p, item, [](Parser& q, syntax::Use& use) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, use.useLibrary))) return seq.fail();
    if (!seq(symbol(q, Tok::Dot))) return seq.fail();
    if (!seq(parseLocatedIdentifier(q, use.usePackage))) return seq.fail();
    if (!seq(withInfo(q, use.useItem, parseOptionalDotNameRoot))) return seq.fail();
    return seq.ok();
  });
}

Res parseUseKeywordClause(Parser& p, syntax::UseClauses& items) {
  std::vector<Info<syntax::Use>> read;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Use))) return seq.fail();
  if (!seq(commaList(p, read, parseUseItem))) return seq.fail();
  items = p.arena->copyList(read);
  return seq.ok();
}

Res parseContextReference(Parser& p) {
  Seq seq(p);
  // Up to the first "." the words may still begin a context declaration ("context" name "is").
  if (!seq(attempt(p, [](Parser& q) {
        std::string_view ignored;
        Seq head(q);
        if (!head(reservedKw(q, Kw::Context))) return head.fail();
        if (!head(parseIdentifier(q, ignored))) return head.fail();
        if (!head(lookAhead(q, [](Parser& r) { return symbol(r, Tok::Dot); }))) return head.fail();
        return head.ok();
      })))
    return seq.fail();
  if (!seq(many(p, dotIdentifier))) return seq.fail();
  if (!seq(many(p, [](Parser& q) {
        Seq next(q);
        if (!next(symbol(q, Tok::Comma))) return next.fail();
        if (!next(selectedName(q))) return next.fail();
        return next.ok();
      })))
    return seq.fail();
  return seq.ok();
}

Res parseContextItem(Parser& p, syntax::List<Info<ContextItem>>& items) {
  std::vector<Info<ContextItem>> read;
  Res r = many(p, [&](Parser& q) {
    Info<ContextItem> item{};
    bool kept = true;
    Res ri = withInfo(q, item, [&](Parser& s, ContextItem& value) { return contextItem(s, value, kept); });
    if (isOk(ri) && kept) read.push_back(item);
    return ri;
  });
  if (isOk(r)) items = p.arena->copyList(read);
  return r;
}

}  // namespace corvane::parser

/*
 * Reads use clauses into arena-backed lists of located items. The clause reads "use" and a comma
 * list, each item reads its two identifiers, and the optional last part is read by a function of
 * its own so that it gets its own span.
 */
#include "parser/declarations/use_clause.h"

#include <vector>

#include "parser/expressions/names.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {

using syntax::Spanned;

Outcome parseOptionalDotNameRoot(Parser& p, const syntax::NameRoot*& root) {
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

Outcome parseUseItem(Parser& p, Spanned<syntax::Use>& item) {
  return withSpan(p, item, [](Parser& q, syntax::Use& use) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, use.useLibrary))) return seq.fail();
    if (!seq(symbol(q, Tok::Dot))) return seq.fail();
    if (!seq(parseLocatedIdentifier(q, use.usePackage))) return seq.fail();
    // For "lib.pkg" the item succeeds with a null root; for "lib.pkg.f" the root holds "f". A dot
    // with no name root behind it fails the item.
    if (!seq(withSpan(q, use.useItem, parseOptionalDotNameRoot))) return seq.fail();
    return seq.ok();
  });
}

Outcome parseUseKeywordClause(Parser& p, syntax::UseClauses& items) {
  std::vector<Spanned<syntax::Use>> read;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Use))) return seq.fail();
  if (!seq(nonEmptyCommaList(p, read, parseUseItem))) return seq.fail();
  // The vector ends with this call, so the list is copied to the arena; on failure `items` is left
  // untouched.
  items = p.arena->copyList(read);
  return seq.ok();
}

}  // namespace corvane::parser

#include "parser/declarations/package_declaration.h"

#include "parser/declarations/generic_clause.h"
#include "parser/declarations/declarative_item.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/expressions/map_aspects.h"
#include "parser/kernel/small_vector.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/recovery.h"
#include "parser/recovery/unit_header.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// A package of many declarations gathers them on the heap, and the tree takes the block over as it
// is: a long list is never held twice over while it grows or is copied.
using PackageItems = SmallVector<syntax::Spanned<syntax::PackageDecl>, 2>;

// The items up to, not including, "end"; each located from its first word to the next item.
Outcome parsePackageDeclarativePart(Parser& p, PackageItems& items) {
  auto item = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    syntax::Opt<syntax::PackageDecl> decl;
    Outcome r = parsePackageDeclarativeItem(q, decl);
    if (isOk(r) && decl) items.push_back(syntax::Spanned<syntax::PackageDecl>{start, sourcePos(q.s), *decl});
    return r;
  };
  return recoverList(
      p, [](Parser& q) { return reservedKw(q, Kw::End); }, item, symSemicolonTerm,
      [](Parser& q) { return keywordStopSet(q, KeywordStopSet::PackageDeclItemStart); }, OnStall::SkipToken);
}

// The generic map aspect and ";" that may follow the generic clause (the tree keeps neither),
// read where the word "generic" still stands after it.
Outcome parseGenericMapOfHeader(Parser& p) {
  if (!atKeyword(p, Kw::Generic)) return p.okEmpty();
  syntax::Opt<const syntax::PortMap*> dropped;
  Seq seq(p);
  if (!seq(parseGenericMapAspect(p, dropped)) || !seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// Where a package whose header broke reads on: its generic clause, an item or "end".
Outcome packageHeaderResume(Parser& p) {
  return alt(
      p, [](Parser& q) { return reservedKw(q, Kw::Generic); }, keywordStop(KeywordStopSet::PackageDeclItemStart));
}

}  // namespace

Outcome parsePackageDeclaration(Parser& p, syntax::Package& out) {
  out = syntax::Package{};
  PackageItems items;
  auto header = [&](Parser& q) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, out.packageName)) || !seq(reservedKw(q, Kw::Is))) return seq.fail();
    return seq.ok();
  };
  Seq seq(p);
  if (!seq(recoverUnitHeader(p, header, packageHeaderResume)) || !seq(parseGenericClause(p, out.packageGenerics)) || !seq(parseGenericMapOfHeader(p)) ||
      !seq(parsePackageDeclarativePart(p, items)))
    return seq.fail();
  out.packageDecls = keepList(*p.arena, items);
  if (!seq(parseEndStatementOf(p, Construct::Package, out.packageName.value, &out.packageEndName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

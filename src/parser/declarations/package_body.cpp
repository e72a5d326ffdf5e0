/*
 * Parses a package body from its name to the ";" of its end statement, in three steps: header,
 * items, end statement. The item loop stops at "end" without reading it, because the end statement
 * parser has to find that word itself.
 */
#include "parser/declarations/package_body.h"

#include "parser/declarations/declarative_item.h"
#include "parser/declarations/declarative_part.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/unit_header.h"

namespace corvane::parser {

using namespace syntax;

Outcome parsePackageBodyDeclarativePart(Parser& p, List<Spanned<PackageBodyDecl>>& out) {
  return parseDeclarativePart(p, Kw::End, KeywordStopSet::PackageDeclItemStart, parsePackageBodyDeclarativeItem, out);
}

Outcome parsePackageBody(Parser& p, PackageBody& out) {
  // Passed as a callable so that recoverUnitHeader can run it and, when it breaks, read on at a
  // word of the package stop set, which keeps the items after a bad header.
  auto header = [&](Parser& q) {
    Seq seq(q);
    if (!seq(parseLocatedIdentifier(q, out.packageBodyName))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Is))) return seq.fail();
    return seq.ok();
  };
  Seq seq(p);
  if (!seq(recoverUnitHeader(p, header, keywordStop(KeywordStopSet::PackageDeclItemStart)))) return seq.fail();
  if (!seq(parsePackageBodyDeclarativePart(p, out.packageBodyDecls))) return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::PackageBody, out.packageBodyName.value, &out.packageBodyEndName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

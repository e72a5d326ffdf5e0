/*
 * Reads one declarative item of a package through an ordered choice whose alternatives all write
 * the same `out`. Small adapters fit parsers of different shapes to that choice: subprogram
 * specifications and use clauses get their ";" here and fail outright when broken, whereas the
 * recovering declarations may succeed with no item. A caller therefore has to check both the
 * result and `out`.
 */
#include "parser/declarations/package_item.h"

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/component_declaration.h"
#include "parser/declarations/declarative_item_alternatives.h"
#include "parser/declarations/disconnection_specification.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/declarations/type_declaration.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/units/context_items.h"

namespace corvane::parser {
namespace {

using syntax::Opt;
using syntax::PackageDecl;

// The same stop set that parsePackageDeclarativePart gives its list recovery, so a broken item is
// left at a word where the list can go on. Changing one without the other would break that
// agreement.
constexpr KeywordStopSet kStop = KeywordStopSet::PackageDeclItemStart;

// A subprogram specification, which recovers nothing itself, and the ";" after it.
Res specificationItem(Parser& p, Opt<PackageDecl>& out, Res (*parse)(Parser&, PackageDecl&)) {
  PackageDecl item;
  Seq seq(p);
  if (!seq(parse(p, item)) || !seq(symSemicolonTerm(p))) return seq.fail();
  // Set only once the ";" has been read too, so a specification that lacks it leaves `out` absent.
  out = item;
  return seq.ok();
}

// A declaration that recovers its own errors; an absent node stays an absent item.
template <class Wrap, class Node>
Res recoveringItem(Parser& p, Opt<PackageDecl>& out, Res (*parse)(Parser&, KeywordStopSet, Opt<Node>&)) {
  Opt<Node> node;
  Res r = parse(p, kStop, node);
  // The node is tested, not `r`, because a recovered error gives success without a node. For
  // example, `constant : integer;` records its error, is skipped through its ";" and returns ok,
  // with `out` still absent.
  if (node) out = PackageDecl{Wrap{*node}};
  return r;
}

// A use clause and its ";"; no recovery of its own.
Res useItem(Parser& p, Opt<PackageDecl>& out) {
  syntax::UseClauses uses;
  Seq seq(p);
  if (!seq(parseUseKeywordClause(p, uses)) || !seq(symSemicolonTerm(p))) return seq.fail();
  out = PackageDecl{syntax::PackageUse{uses}};
  return seq.ok();
}

}  // namespace

Res parsePackageDeclarativeItem(Parser& p, Opt<PackageDecl>& out) {
  // Cleared first because a recovering alternative leaves `out` untouched when it has no node, and
  // a value from an earlier call would then pass for this item.
  out = {};
  using namespace syntax;
  return alt(
      p, [&](Parser& q) { return unkeptItem<PackageDecl>(q, parseUnkeptDeclaration, out); },
      [&](Parser& q) { return specificationItem(q, out, parsePackageFunctionDeclaration); },
      [&](Parser& q) { return specificationItem(q, out, parsePackageProcedureDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageComponentDecl>(q, out, parseComponentDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageConstantDecl>(q, out, parseConstantDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageTypeDecl>(q, out, parseTypeDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageSubtypeDecl>(q, out, parseSubtypeDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageAliasDecl>(q, out, parseAliasDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageAttributeDecl>(q, out, parseAttributeDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageAttributeSpec>(q, out, parseAttributeSpecificationItem); },
      [&](Parser& q) { return recoveringItem<PackageSignalDecl>(q, out, parseSignalDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageFileDecl>(q, out, parseFileDeclaration); },
      [&](Parser& q) { return recoveringItem<PackageVariableDecl>(q, out, parseVariableDeclaration); },
      [&](Parser& q) { return useItem(q, out); },
      [&](Parser& q) { return unkeptDeclarationItem<PackageDecl>(q, parseDisconnectionSpecification, out); });
}

}  // namespace corvane::parser

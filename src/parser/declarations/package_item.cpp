#include "parser/declarations/package_item.h"

#include <string_view>

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/attribute_specification_head.h"
#include "parser/declarations/component_declaration.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/declarations/type_declaration.h"
#include "parser/lexical/context_items.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/recovery.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

using syntax::Opt;
using syntax::PackageDecl;

constexpr KeywordStopSet kStop = KeywordStopSet::PackageDeclItemStart;

Res semicolon(Parser& p) { return symbol(p, Tok::Semicolon); }
Res packageStop(Parser& p) { return keywordStopSet(p, kStop); }

// A subprogram specification, which recovers nothing itself, and the ";" after it.
Res specificationItem(Parser& p, Opt<PackageDecl>& out, Res (*parse)(Parser&, PackageDecl&)) {
  PackageDecl item;
  Seq seq(p);
  if (!seq(parse(p, item)) || !seq(semicolon(p))) return seq.fail();
  out = item;
  return seq.ok();
}

// A declaration that recovers its own errors; an absent node stays an absent item.
template <class Wrap, class Node>
Res recoveringItem(Parser& p, Opt<PackageDecl>& out, Res (*parse)(Parser&, KeywordStopSet, const Node*&)) {
  const Node* node = nullptr;
  Res r = parse(p, kStop, node);
  if (isOk(r) && node) out = PackageDecl{Wrap{*node}};
  return r;
}

// "attribute" name ":" subtype indication ";", the head backtracking as a whole.
Res attributeDeclarationItem(Parser& p, Opt<PackageDecl>& out) {
  std::string_view name;
  syntax::AttributeDecl decl{};
  bool present = false;
  Res r = recoverCommitted(
      p, [&](Parser& q) { return parseAttributeDeclarationHead(q, name); },
      [&](Parser& q) { return parseAttributeDeclaration(q, decl); }, semicolon, packageStop, &present);
  if (isOk(r) && present) {
    decl.attributeDeclName = name;
    out = PackageDecl{syntax::PackageAttributeDecl{decl}};
  }
  return r;
}

// "attribute" designator "of" entity specification "is" expression ";", the head backtracking.
Res attributeSpecificationItem(Parser& p, Opt<PackageDecl>& out) {
  std::string_view designator;
  syntax::AttributeSpec spec{};
  bool present = false;
  Res r = recoverCommitted(
      p, [&](Parser& q) { return parseAttributeSpecificationHead(q, designator); },
      [&](Parser& q) { return parseAttributeSpecification(q, spec); }, semicolon, packageStop, &present);
  if (isOk(r) && present) {
    spec.specAttributeName = designator;
    out = PackageDecl{syntax::PackageAttributeSpec{spec}};
  }
  return r;
}

// A use clause and its ";"; no recovery of its own.
Res useItem(Parser& p, Opt<PackageDecl>& out) {
  syntax::UseClauses uses;
  Seq seq(p);
  if (!seq(parseUseKeywordClause(p, uses)) || !seq(semicolon(p))) return seq.fail();
  out = PackageDecl{syntax::PackageUse{uses}};
  return seq.ok();
}

}  // namespace

Res parsePackageDeclarativeItem(Parser& p, Opt<PackageDecl>& out) {
  out = {};
  return alt(
      p, [&](Parser& q) { return specificationItem(q, out, parsePackageFunctionDeclaration); },
      [&](Parser& q) { return specificationItem(q, out, parsePackageProcedureDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageComponentDecl>(q, out, parseComponentDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageConstantDecl>(q, out, parseConstantDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageTypeDecl>(q, out, parseTypeDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageSubtypeDecl>(q, out, parseSubtypeDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageAliasDecl>(q, out, parseAliasDeclaration); },
      [&](Parser& q) { return attributeDeclarationItem(q, out); },
      [&](Parser& q) { return attributeSpecificationItem(q, out); },
      [&](Parser& q) { return recoveringItem<syntax::PackageSignalDecl>(q, out, parseSignalDeclaration); },
      [&](Parser& q) { return recoveringItem<syntax::PackageFileDecl>(q, out, parseFileDeclaration); },
      [&](Parser& q) { return useItem(q, out); });
}

}  // namespace corvane::parser

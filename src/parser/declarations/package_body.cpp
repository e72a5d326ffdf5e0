#include "parser/declarations/package_body.h"

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/declarative_item_alternatives.h"
#include "parser/declarations/declarative_part.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/subprogram_definitions.h"
#include "parser/declarations/type_declaration.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/units/context_items.h"

namespace corvane::parser {

using namespace syntax;

namespace {

constexpr KeywordStopSet kStop = KeywordStopSet::PackageDeclItemStart;

}  // namespace

Res parsePackageBodyDeclarativeItem(Parser& p, Opt<PackageBodyDecl>& out) {
  out = {};
  return alt(
      p, [&](Parser& q) { return unkeptItem<PackageBodyDecl>(q, parseUnkeptDeclaration, out); },
      [&](Parser& q) {
        return declarationWithSemicolonItem<PackageBodyFunctionDecl>(q, parseFunctionDefinition, out);
      },
      [&](Parser& q) {
        return declarationWithSemicolonItem<PackageBodyProcedureDef>(q, parseProcedureDefinition, out);
      },
      [&](Parser& q) { return recoveringDeclarationItem<PackageBodyTypeDecl>(q, parseTypeDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodyConstantDecl>(q, parseConstantDeclaration, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodySubtypeDecl>(q, parseSubtypeDeclaration, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodyAliasDecl>(q, parseAliasDeclaration, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodyAttributeDecl>(q, parseAttributeDeclaration, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodyAttributeSpec>(q, parseAttributeSpecificationItem, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodySignalDecl>(q, parseSignalDeclaration, kStop, out);
      },
      [&](Parser& q) { return recoveringDeclarationItem<PackageBodyFileDecl>(q, parseFileDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<PackageBodyVariableDecl>(q, parseVariableDeclaration, kStop, out);
      },
      [&](Parser& q) { return unkeptDeclarationItem<PackageBodyDecl>(q, parseUseKeywordClause, out); });
}

Res parsePackageBodyDeclarativePart(Parser& p, List<Info<PackageBodyDecl>>& out) {
  return parseDeclarativePart(p, Kw::End, kStop, parsePackageBodyDeclarativeItem, out);
}

Res parsePackageBody(Parser& p, PackageBody& out) {
  Seq seq(p);
  if (!seq(parseLocatedIdentifier(p, out.packageBodyName))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parsePackageBodyDeclarativePart(p, out.packageBodyDecls))) return seq.fail();
  if (!seq(parseEndPackageBodyStatement(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

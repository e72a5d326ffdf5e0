#include "parser/declarations/entity_declarative_part.h"

#include <vector>

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/declarative_item_alternatives.h"
#include "parser/declarations/disconnection_specification.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/subprogram_definitions.h"
#include "parser/declarations/type_declaration.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/units/context_items.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

namespace {

constexpr KeywordStopSet kStop = KeywordStopSet::EntityDeclItemStart;

}  // namespace

Res parseEntityDeclarativeItem(Parser& p, Opt<EntityDecl>& out) {
  out = {};
  return alt(
      p, [&](Parser& q) { return unkeptItem<EntityDecl>(q, parseUnkeptDeclaration, out); },
      [&](Parser& q) { return recoveringDeclarationItem<EntitySignalDecl>(q, parseSignalDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<EntityConstantDecl>(q, parseConstantDeclaration, kStop, out);
      },
      [&](Parser& q) { return declarationWithSemicolonItem<EntityFunctionDef>(q, parseFunctionDefinition, out); },
      [&](Parser& q) { return declarationWithSemicolonItem<EntityProcedureDef>(q, parseProcedureDefinition, out); },
      [&](Parser& q) { return recoveringDeclarationItem<EntityTypeDecl>(q, parseTypeDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<EntitySubTypeDecl>(q, parseSubtypeDeclaration, kStop, out);
      },
      [&](Parser& q) { return recoveringDeclarationItem<EntityAliasDecl>(q, parseAliasDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<EntityFileDecl>(q, parseFileDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<EntityAttribDecl>(q, parseAttributeDeclaration, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<EntityAttribSpec>(q, parseAttributeSpecificationItem, kStop, out);
      },
      [&](Parser& q) { return declarationWithSemicolonItem<EntityUse>(q, parseUseKeywordClause, out); },
      // Read only where their first word stands, so that no other error changes; not kept.
      [&](Parser& q) {
        if (!atKeyword(q, Kw::Disconnect)) return failWithoutTrace(q);
        return unkeptDeclarationItem<EntityDecl>(q, parseDisconnectionSpecification, out);
      },
      [&](Parser& q) {
        if (!atKeyword(q, Kw::Shared)) return failWithoutTrace(q);
        return unkeptRecoveringDeclarationItem<EntityDecl>(q, parseVariableDeclaration, kStop, out);
      });
}

Res parseEntityDeclarativePart(Parser& p, List<EntityDecl>& out) {
  std::vector<EntityDecl> items;
  const Res r = many(p, [&](Parser& q) {
    Opt<EntityDecl> item;
    const Res itemRes = parseEntityDeclarativeItem(q, item);
    if (isOk(itemRes) && item) items.push_back(*item);
    return itemRes;
  });
  if (isOk(r)) out = p.arena->copyList(items);
  return r;
}

}  // namespace corvane::parser

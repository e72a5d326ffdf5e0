/*
 * Reads the declarations of a process up to "begin", each through an ordered choice whose
 * alternatives share one result. Variables, constants, types and the other recovering kinds are
 * given the process stop set to recover at, while function and procedure definitions are not.
 * Attribute declarations and use clauses go through the unkept adapters, which are given no node
 * type of their own to wrap.
 */
#include "parser/declarations/process_declarative_item.h"

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/declarative_item_alternatives.h"
#include "parser/declarations/declarative_part.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/subprogram_definitions.h"
#include "parser/declarations/type_declaration.h"
#include "parser/units/context_items.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// Used both by the single items and by the list around them, so that a broken item is left at a
// word where the list can resume.
constexpr KeywordStopSet kStop = KeywordStopSet::ProcessDeclItemStart;

}  // namespace

Res parseProcessDeclarativeItem(Parser& p, Opt<ProcessDecl>& out) {
  out = {};
  return alt(
      p, [&](Parser& q) { return unkeptItem<ProcessDecl>(q, parseUnkeptDeclaration, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessVariable>(q, parseVariableDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessConstant>(q, parseConstantDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessType>(q, parseTypeDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessSubtype>(q, parseSubtypeDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessAlias>(q, parseAliasDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ProcessFile>(q, parseFileDeclaration, kStop, out); },
      [&](Parser& q) { return declarationWithSemicolonItem<ProcessFunction>(q, parseFunctionDefinition, out); },
      [&](Parser& q) { return declarationWithSemicolonItem<ProcessProcedure>(q, parseProcedureDefinition, out); },
      [&](Parser& q) {
        // Specifications and declarations of attributes both begin with "attribute", so this
        // alternative must fail without consuming on `attribute a : string;` for the next one to
        // be tried; `attribute a of x : signal is 1;` is read here.
        return recoveringDeclarationItem<ProcessAttribSpec>(q, parseAttributeSpecificationItem, kStop, out);
      },
      [&](Parser& q) { return unkeptRecoveringDeclarationItem<ProcessDecl>(q, parseAttributeDeclaration, kStop, out); },
      [&](Parser& q) { return unkeptDeclarationItem<ProcessDecl>(q, parseUseKeywordClause, out); });
}

Res parseProcessDeclarativePart(Parser& p, List<Info<ProcessDecl>>& out) {
  return parseDeclarativePart(p, Kw::Begin, kStop, parseProcessDeclarativeItem, out);
}

}  // namespace corvane::parser

/*
 * Chooses one declarative item of an architecture by trying its alternatives in order, each of
 * which fails without consuming when its first words are not there. Three groups share the one
 * result: declarations that recover by themselves with a common stop set, items that are read
 * together with their ";" and have no stop set, and items that are read but not kept. Success
 * therefore does not imply a value.
 */
#include "parser/declarations/architecture_declarative_item.h"

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/component_declaration.h"
#include "parser/declarations/configuration_specification.h"
#include "parser/declarations/declarative_item_alternatives.h"
#include "parser/declarations/disconnection_specification.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/subprogram_definitions.h"
#include "parser/declarations/type_declaration.h"
#include "parser/lexical/psl_text.h"
#include "parser/units/context_items.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// The declarations below share this set, so a broken one stops skipping at the same words
// whichever kind it is.
constexpr KeywordStopSet kStop = KeywordStopSet::ArchDeclItemStart;

}  // namespace

Res parseArchitectureDeclarativeItem(Parser& p, Opt<ArchDecl>& out) {
  // Cleared first because some alternatives succeed without setting it: the last one, for PSL
  // text, is not even given the result.
  out = {};
  return alt(
      p, [&](Parser& q) { return unkeptItem<ArchDecl>(q, parseUnkeptDeclaration, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchSignalDecl>(q, parseSignalDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchConstantDecl>(q, parseConstantDeclaration, kStop, out); },
      [&](Parser& q) {
        return recoveringDeclarationItem<ArchComponentDecl>(q, parseComponentDeclaration, kStop, out);
      },
      [&](Parser& q) { return declarationWithSemicolonItem<ArchFunctionDecl>(q, parseFunctionDefinition, out); },
      [&](Parser& q) { return declarationWithSemicolonItem<ArchProcedureDecl>(q, parseProcedureDefinition, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchTypeDecl>(q, parseTypeDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchSubTypeDecl>(q, parseSubtypeDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchAliasDecl>(q, parseAliasDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchFileDecl>(q, parseFileDeclaration, kStop, out); },
      [&](Parser& q) { return recoveringDeclarationItem<ArchAttribDecl>(q, parseAttributeDeclaration, kStop, out); },
      [&](Parser& q) {
        // Stands after the attribute declaration, which begins with the same word. For "attribute
        // keep of" that alternative fails where ":" is due and gives the input back, so this one
        // starts again at "attribute".
        return recoveringDeclarationItem<ArchAttribSpec>(q, parseAttributeSpecificationItem, kStop, out);
      },
      [&](Parser& q) {
        return recoveringDeclarationItem<ArchVariableDecl>(q, parseVariableDeclaration, kStop, out);
      },
      [&](Parser& q) {
        // No stop set is passed here, so a syntax error inside the specification goes to the
        // caller instead of being skipped at this level.
        return declarationWithSemicolonItem<ArchConfigurationSpecification>(q, parseConfigurationSpecification, out);
      },
      [&](Parser& q) { return declarationWithSemicolonItem<ArchUse>(q, parseUseKeywordClause, out); },
      [&](Parser& q) { return unkeptDeclarationItem<ArchDecl>(q, parseDisconnectionSpecification, out); },
      parsePslDeclaration);
}

}  // namespace corvane::parser

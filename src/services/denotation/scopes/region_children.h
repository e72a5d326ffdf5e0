#pragma once

// Which children of a node of the tree open a declarative region, written once for every walk that
// goes down the tree region by region (the tables made ahead for all regions, the regions around a
// cursor): a declarative part's subprograms (bodies and declarations alone), types (protected
// ones, records) and components; a part of concurrent statements' processes, blocks, for-generates
// and the bodies of if- and case-generates; a unit's declarative part, statements and generic
// subprograms. A new statement or declaration with a region of its own is added here once.
//
// A walk gives the items of a list it goes into (`walk.candidates(items)`: all of them, or those
// that may hold a cursor), tells of each spanned child whether it enters it (`walk.enters(item)`),
// and does its own work in each region: `enter(declaration, start)` for a declaration,
// `process`, `block`, `forGenerate` (with the statement's located item) and `generateBody`, going
// on with `forEachDeclaredRegion` and `forEachStatementRegion` in the parts the region holds.

#include "services/denotation/tree/entity_items.h"
#include "syntax/declarative_items.h"
#include "syntax/design_units.h"

namespace corvane::services {

// The regions that the declarations of `items`, a declarative part of any family, open.
template <class Walk, class Items>
void forEachDeclaredRegion(Walk& walk, const Items& items) {
  using namespace syntax;
  forEachDeclaration<FunctionDef, ProcedureDef, FunctionDecl, ProcedureDecl, TypeDecl, ComponentDecl>(
      walk.candidates(items), [&](const auto& declaration, const auto& item) {
        if (walk.enters(item)) walk.enter(declaration, item.start);
      });
}

// The regions of a unit's generic clause: its generic subprograms' declarations.
template <class Walk>
void forEachGenericRegion(Walk& walk, const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& items) {
  if (!items) return;
  for (const syntax::Spanned<syntax::Generic>& item : *items) {
    if (!walk.enters(item)) continue;
    if (const auto* function = std::get_if<syntax::GenericFunction>(&item.value)) walk.enter(function->function, item.start);
    if (const auto* procedure = std::get_if<syntax::GenericProcedure>(&item.value))
      walk.enter(procedure->procedure, item.start);
  }
}

// The regions that the concurrent statements of `statements` open.
template <class Walk>
void forEachStatementRegion(Walk& walk, const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements) {
  using namespace syntax;
  for (const Spanned<ArchConcurrentStatement>& item : walk.candidates(statements)) {
    if (!walk.enters(item)) continue;
    const ArchConcurrentStatement& statement = item.value;
    if (const auto* process = std::get_if<ArchProcess>(&statement)) {
      walk.process(process->labelled.statement, item);
    } else if (const auto* block = std::get_if<ArchBlock>(&statement)) {
      walk.block(block->labelled.statement, item);
    } else if (const auto* generate = std::get_if<ArchGenerate>(&statement)) {
      walk.forGenerate(generate->labelled.statement, item);
    } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement)) {
      const IfGenerate& branches = ifGenerate->labelled.statement;
      if (walk.enters(branches.ifBody)) walk.generateBody(branches.ifBody);
      for (const auto& elsif : branches.elsifBodies)
        if (walk.enters(elsif)) walk.generateBody(elsif);
      if (branches.elseBody && walk.enters(*branches.elseBody)) walk.generateBody(*branches.elseBody);
    } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&statement)) {
      for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives)
        if (walk.enters(alternative.whenBody)) walk.generateBody(alternative.whenBody);
    }
  }
}

// The parts of a design unit of `parse`, handed to the walk, which goes on into their regions:
// its generic clause's subprograms, `walk.declarations(items)` of its declarative part and
// `walk.concurrent(part)` of an architecture's statements.
template <class Walk>
void forEachUnitPart(Walk& walk, const parser::ParseResult& parse, const syntax::DesignUnit& unit) {
  using namespace syntax;
  if (const auto* architecture = std::get_if<ArchTop>(&unit)) {
    walk.declarations(architecture->architecture.archDecls.value);
    walk.concurrent(architecture->architecture.archStatements);
  } else if (const auto* body = std::get_if<PackageBodyTop>(&unit)) {
    walk.declarations(body->packageBody.packageBodyDecls);
  } else if (const auto* package = std::get_if<PackageTop>(&unit)) {
    forEachGenericRegion(walk, package->package.packageGenerics);
    walk.declarations(package->package.packageDecls);
  } else if (const auto* entity = std::get_if<EntityTop>(&unit)) {
    forEachGenericRegion(walk, entity->entity.entityGenerics.value);
    walk.declarations(entityItems(parse, entity->entity)->items);
  }
}

}  // namespace corvane::services

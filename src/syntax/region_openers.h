#pragma once

// Which children of a node of the tree open a declarative region, written once for every walk that
// goes down the tree region by region (the tables made ahead for all regions, the regions around a
// cursor): a declarative part's subprograms (bodies and declarations alone), types (protected
// ones, records) and components; a part of concurrent statements' processes, blocks, for-generates
// and the bodies of if- and case-generates; a generic clause's subprograms. A new statement or
// declaration with a region of its own is added here once.
//
// A walk gives the items of a list it goes into (`walk.candidates(items)`: all of them, or those
// that may hold a cursor), tells of each spanned child whether it enters it (`walk.enters(item)`),
// and does its own work in each region: `enter(declaration, start)` for a declaration,
// `process`, `block`, `forGenerate` (with the statement's located item) and `generateBody`, going
// on with `forEachDeclaredRegion` and `forEachStatementRegion` in the parts the region holds.

#include "syntax/declarative_items.h"
#include "syntax/design_units.h"

namespace corvane::syntax {

// The regions that the declarations of `items`, a declarative part of any family, open.
template <class Walk, class Items>
void forEachDeclaredRegion(Walk& walk, const Items& items) {
  forEachDeclaration<FunctionDef, ProcedureDef, FunctionDecl, ProcedureDecl, TypeDecl, ComponentDecl>(
      walk.candidates(items), [&](const auto& declaration, const auto& item) {
        if (walk.enters(item)) walk.enter(declaration, item.start);
      });
}

// The regions of a unit's generic clause: its generic subprograms' declarations.
template <class Walk>
void forEachGenericRegion(Walk& walk, const Opt<List<Spanned<Generic>>>& items) {
  if (!items) return;
  for (const Spanned<Generic>& item : *items) {
    if (!walk.enters(item)) continue;
    if (const auto* function = std::get_if<GenericFunction>(&item.value)) walk.enter(function->function, item.start);
    if (const auto* procedure = std::get_if<GenericProcedure>(&item.value))
      walk.enter(procedure->procedure, item.start);
  }
}

// The regions that the concurrent statements of `statements` open.
template <class Walk>
void forEachStatementRegion(Walk& walk, const List<Spanned<ArchConcurrentStatement>>& statements) {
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

}  // namespace corvane::syntax

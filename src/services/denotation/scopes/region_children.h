#pragma once

// The walk down a design unit region by region (the tables made ahead for all regions, the regions
// around a cursor), from the unit's parts: which of them open a region is written once in
// `syntax/region_openers.h`, which this gives the walk too.

#include "services/cursor/entity_items.h"
#include "syntax/declarative_items.h"
#include "syntax/design_units.h"
#include "syntax/region_openers.h"

namespace corvane::services {

using syntax::forEachDeclaredRegion;
using syntax::forEachGenericRegion;
using syntax::forEachStatementRegion;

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

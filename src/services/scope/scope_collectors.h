#pragma once

// Picking, kind by kind, the constructs of one parsed file that give scope
// rows, each with the span of its own located node, in document order:
// entities, architectures, package bodies, packages and package instantiations (the design unit's span); the
// types, subtypes, constants, function bodies and procedure bodies of package
// bodies and packages (the declarative item's span); component and entity
// instantiations at any depth of an architecture (their statement's span);
// context declarations (the design unit's span); and the use-clause items of
// the context clauses and of the context declarations (as parsed).

#include <variant>
#include <vector>

#include "services/index/source_spans.h"
#include "syntax/tree.h"

namespace corvane::services {

std::vector<Located<syntax::Entity>> collectEntities(const syntax::DesignFile& items);
std::vector<Located<syntax::Architecture>> collectArchitectures(const syntax::DesignFile& items);
std::vector<Located<syntax::PackageBody>> collectPackageBodies(const syntax::DesignFile& items);
std::vector<Located<syntax::Package>> collectPackages(const syntax::DesignFile& items);
std::vector<Located<syntax::ContextDeclaration>> collectContexts(const syntax::DesignFile& items);
std::vector<Located<syntax::PackageInstantiation>> collectPackageInstantiations(const syntax::DesignFile& items);

inline const syntax::List<syntax::Info<syntax::PackageBodyDecl>>& declarationsOf(const syntax::PackageBody& body) {
  return body.packageBodyDecls;
}
inline const syntax::List<syntax::Info<syntax::PackageDecl>>& declarationsOf(const syntax::Package& package) {
  return package.packageDecls;
}

// The payloads of the declarative items of one kind (`Item` is an alternative
// such as syntax::PackageTypeDecl) of the given units, each with its item's span.
template <class Unit, class Item, class Payload>
std::vector<Located<Payload>> collectDeclarations(const std::vector<Located<Unit>>& units, Payload Item::*payload) {
  std::vector<Located<Payload>> out;
  for (const auto& unit : units) {
    for (const auto& declaration : declarationsOf(*unit.infoValue)) {
      if (const auto* item = std::get_if<Item>(&declaration.infoValue)) {
        out.push_back({declaration.infoStart, declaration.infoEnd, &(item->*payload)});
      }
    }
  }
  return out;
}

template <class Item, class Payload>
std::vector<Located<Payload>> collectPackageBodyItems(const syntax::DesignFile& items, Payload Item::*payload) {
  return collectDeclarations(collectPackageBodies(items), payload);
}

template <class Item, class Payload>
std::vector<Located<Payload>> collectPackageItems(const syntax::DesignFile& items, Payload Item::*payload) {
  return collectDeclarations(collectPackages(items), payload);
}

std::vector<Located<LabelledInstantiation>> collectInstantiations(const syntax::DesignFile& items);
std::vector<Located<LabelledEntityInstantiation>> collectEntityInstantiations(const syntax::DesignFile& items);
std::vector<Located<syntax::Use>> collectUseClauses(const syntax::DesignFile& items);

}  // namespace corvane::services

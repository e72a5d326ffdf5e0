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

inline const syntax::List<syntax::Spanned<syntax::PackageBodyDecl>>& declarationsOf(const syntax::PackageBody& body) {
  return body.packageBodyDecls;
}
inline const syntax::List<syntax::Spanned<syntax::PackageDecl>>& declarationsOf(const syntax::Package& package) {
  return package.packageDecls;
}

// Appends the declarations of the kind `Node` among the declarative items of the given units,
// each with its item's span.
template <class Node, class Unit>
void collectDeclarations(const std::vector<Located<Unit>>& units, std::vector<Located<Node>>& out) {
  for (const auto& unit : units) {
    syntax::forEachDeclaration<Node>(declarationsOf(*unit.value), [&](const Node& declaration, const auto& item) {
      out.push_back({item.start, item.end, &declaration});
    });
  }
}

// The declarations of the kind `Node` (such as syntax::TypeDecl) of the package bodies, then of
// the packages, of the file.
// Counted first: a package of tens of thousands of constants otherwise grows the vector by
// doubling, holding up to three times what it keeps.
template <class Node>
std::vector<Located<Node>> collectPackageDeclarations(const syntax::DesignFile& items) {
  const auto bodies = collectPackageBodies(items);
  const auto packages = collectPackages(items);
  std::size_t count = 0;
  auto countIn = [&](const auto& units) {
    for (const auto& unit : units)
      syntax::forEachDeclaration<Node>(declarationsOf(*unit.value), [&](const Node&, const auto&) { ++count; });
  };
  countIn(bodies);
  countIn(packages);
  std::vector<Located<Node>> out;
  out.reserve(count);
  collectDeclarations(bodies, out);
  collectDeclarations(packages, out);
  return out;
}

// Every package instantiation of the file, in text order, each with the span of the item that
// holds it: the library units, those of every declarative part at any depth (processes,
// subprograms, protected bodies, blocks, generate bodies) and the generic packages of generic
// clauses (entities, packages, components, blocks).
std::vector<Located<syntax::PackageInstantiation>> collectAllPackageInstantiations(const syntax::DesignFile& items);

std::vector<Located<LabelledInstantiation>> collectInstantiations(const syntax::DesignFile& items);
std::vector<Located<LabelledEntityInstantiation>> collectEntityInstantiations(const syntax::DesignFile& items);
std::vector<Located<syntax::Use>> collectUseClauses(const syntax::DesignFile& items);
// The context references of the file's context clauses and context declarations.
std::vector<Located<syntax::ContextName>> collectContextReferences(const syntax::DesignFile& items);

}  // namespace corvane::services

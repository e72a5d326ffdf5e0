#include "services/scope/scope_collectors.h"

namespace corvane::services {
namespace {

using namespace syntax;

template <class UnitTop, class Payload, class Get>
std::vector<Located<Payload>> collectUnits(const DesignFile& items, Get get) {
  std::vector<Located<Payload>> out;
  for (const auto& item : items) {
    const Spanned<DesignUnit>& unit = item.value.designUnit;
    if (const auto* top = std::get_if<UnitTop>(&unit.value)) out.push_back({unit.start, unit.end, &get(*top)});
  }
  return out;
}

template <class Focus, class Item>
std::vector<Located<Item>> collectInArchitectures(const DesignFile& items) {
  std::vector<Located<Item>> out;
  for (const auto& architecture : collectArchitectures(items)) {
    collectLocated<Focus>(architecture.value->archStatements.value, out);
  }
  return out;
}

}  // namespace

std::vector<Located<Entity>> collectEntities(const DesignFile& items) {
  return collectUnits<EntityTop, Entity>(items, [](const EntityTop& top) -> const Entity& { return top.entity; });
}

std::vector<Located<Architecture>> collectArchitectures(const DesignFile& items) {
  return collectUnits<ArchTop, Architecture>(items, [](const ArchTop& top) -> const Architecture& { return top.architecture; });
}

std::vector<Located<PackageBody>> collectPackageBodies(const DesignFile& items) {
  return collectUnits<PackageBodyTop, PackageBody>(
      items, [](const PackageBodyTop& top) -> const PackageBody& { return top.packageBody; });
}

std::vector<Located<Package>> collectPackages(const DesignFile& items) {
  return collectUnits<PackageTop, Package>(items, [](const PackageTop& top) -> const Package& { return top.package; });
}

std::vector<Located<LabelledInstantiation>> collectInstantiations(const DesignFile& items) {
  return collectInArchitectures<ArchInstantiation, LabelledInstantiation>(items);
}

std::vector<Located<LabelledEntityInstantiation>> collectEntityInstantiations(const DesignFile& items) {
  return collectInArchitectures<ArchEntityInstantiation, LabelledEntityInstantiation>(items);
}

std::vector<Located<ContextDeclaration>> collectContexts(const DesignFile& items) {
  return collectUnits<ContextTop, ContextDeclaration>(
      items, [](const ContextTop& top) -> const ContextDeclaration& { return top.context; });
}

std::vector<Located<PackageInstantiation>> collectPackageInstantiations(const DesignFile& items) {
  return collectUnits<PackageInstantiationTop, PackageInstantiation>(
      items, [](const PackageInstantiationTop& top) -> const PackageInstantiation& { return top.packageInstantiation; });
}

namespace {

// Calls `visit` with each context item of the file: its units' context clauses, and the items a
// context declaration holds, which stand where it is written.
template <class Visit>
void forEachContextItem(const DesignFile& items, Visit&& visit) {
  for (const auto& item : items) {
    for (const auto& contextItem : item.value.contextClause.value) visit(contextItem.value);
    if (const auto* context = std::get_if<ContextTop>(&item.value.designUnit.value))
      for (const auto& contextItem : context->context.contextItems) visit(contextItem.value);
  }
}

}  // namespace

std::vector<Located<Use>> collectUseClauses(const DesignFile& items) {
  std::vector<Located<Use>> out;
  forEachContextItem(items, [&](const ContextItem& contextItem) {
    if (const auto* use = std::get_if<UseTop>(&contextItem))
      for (const Spanned<Use>& clause : use->useClauses) out.push_back({clause.start, clause.end, &clause.value});
  });
  return out;
}

std::vector<Located<ContextName>> collectContextReferences(const DesignFile& items) {
  std::vector<Located<ContextName>> out;
  forEachContextItem(items, [&](const ContextItem& contextItem) {
    if (const auto* reference = std::get_if<ContextRefTop>(&contextItem))
      for (const Spanned<ContextName>& name : reference->contextNames) out.push_back({name.start, name.end, &name.value});
  });
  return out;
}

}  // namespace corvane::services

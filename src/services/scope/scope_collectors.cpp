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

std::vector<Located<Use>> collectUseClauses(const DesignFile& items) {
  std::vector<Located<Use>> out;
  auto collect = [&](const List<Spanned<ContextItem>>& contextItems) {
    for (const auto& contextItem : contextItems) {
      if (const auto* use = std::get_if<UseTop>(&contextItem.value)) {
        for (const Spanned<Use>& clause : use->useClauses) out.push_back({clause.start, clause.end, &clause.value});
      }
    }
  };
  for (const auto& item : items) {
    collect(item.value.contextClause.value);
    // The use clauses a context declaration holds stand where it is written.
    if (const auto* context = std::get_if<ContextTop>(&item.value.designUnit.value))
      collect(context->context.contextItems);
  }
  return out;
}

}  // namespace corvane::services

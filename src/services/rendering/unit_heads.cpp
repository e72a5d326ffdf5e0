#include "services/rendering/unit_heads.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

std::string_view unitName(const syntax::DesignUnit& unit) {
  if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) return architecture->architecture.archName.value;
  if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) return package->package.packageName.value;
  if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit)) return body->packageBody.packageBodyName.value;
  if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit))
    return instance->packageInstantiation.instanceName;
  return {};
}

}  // namespace

std::optional<std::string> unitHeadText(const syntax::DesignUnit& unit) {
  auto joined = [](std::string_view head, std::string_view name) { return std::string(head) + std::string(name); };
  if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit))
    return joined("ARCHITECTURE ", architecture->architecture.archName.value) + " OF " +
           std::string(architecture->architecture.archEntityName.value);
  if (const auto* package = std::get_if<syntax::PackageTop>(&unit))
    return joined("PACKAGE ", package->package.packageName.value);
  if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit))
    return joined("PACKAGE BODY ", body->packageBody.packageBodyName.value);
  if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit)) {
    const syntax::PackageInstantiation& made = instance->packageInstantiation;
    std::string text = joined("PACKAGE ", made.instanceName) + " IS NEW ";
    if (!made.instantiatedLibrary.empty()) text += std::string(made.instantiatedLibrary) + ".";
    return text + std::string(made.instantiatedPackage);
  }
  return std::nullopt;
}

std::optional<std::string> unitHeadNamed(const syntax::DesignFile& file, std::string_view name, std::uint32_t line) {
  const std::string key = parser::nameKey(name);
  const syntax::DesignUnit* nearest = nullptr;
  std::uint32_t distance = UINT32_MAX;
  for (const auto& item : file) {
    const auto& unit = item.value.designUnit;
    if (parser::nameKey(unitName(unit.value)) != key) continue;
    const std::uint32_t apart = unit.start.line > line ? unit.start.line - line : line - unit.start.line;
    if (apart < distance) {
      distance = apart;
      nearest = &unit.value;
    }
  }
  return nearest ? unitHeadText(*nearest) : std::nullopt;
}

}  // namespace corvane::services

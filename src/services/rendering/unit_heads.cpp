/*
 * Writes the head of a design unit as text and finds which unit of a file a unit's name means.
 * unitHeadNamed reduces each unit to a NameAndTitle, compares it with the symbol and the cursor,
 * and passes the chosen unit to unitHeadText. Both steps test the unit kinds one by one, so a new
 * kind has to be added to both.
 */
#include "services/rendering/unit_heads.h"

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"

namespace corvane::services {
namespace {

// What unitHeadNamed compares of a unit. The views borrow their characters, so a value is used
// only while the design file is alive.
struct NameAndTitle {
  std::string_view name;
  std::string_view title;  // that its name's symbol carries: a package and its body share a name
  std::uint32_t line = 0;  // where its name stands, from 1; 0 where the tree does not say
};

NameAndTitle unitNameAndTitle(const syntax::DesignUnit& unit) {
  if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit))
    return {architecture->architecture.archName.value, labels::architectureName,
            architecture->architecture.archName.start.line};
  if (const auto* package = std::get_if<syntax::PackageTop>(&unit))
    return {package->package.packageName.value, labels::packageName, package->package.packageName.start.line};
  if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit))
    return {body->packageBody.packageBodyName.value, labels::packageBodyName,
            body->packageBody.packageBodyName.start.line};
  // Instances and configurations leave line at 0, so the cursor test never picks them; they are
  // found by title and distance. An instance shares the title of an ordinary package.
  if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit))
    return {instance->packageInstantiation.instanceName, labels::packageName};
  if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit))
    return {configuration->configuration.configurationName, labels::configurationName};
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
    // The library is optional: lib and gen_pkg give "IS NEW lib.gen_pkg", while gen_pkg alone
    // gives "IS NEW gen_pkg" with no stray dot.
    if (!made.instantiatedLibrary.empty()) text += std::string(made.instantiatedLibrary) + ".";
    return text + std::string(made.instantiatedPackage);
  }
  if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit))
    return joined("CONFIGURATION ", configuration->configuration.configurationName) + " OF " +
           std::string(configuration->configuration.configurationEntity);
  return std::nullopt;
}

std::optional<std::string> unitHeadNamed(const syntax::DesignFile& file, const Symbol& symbol,
                                         std::int64_t cursorLine) {
  const auto* named = std::get_if<UnitName>(&symbol.symbolKind);
  if (!named) return std::nullopt;
  // Names are compared by key on both sides, as VHDL identifiers ignore case.
  const std::string key = parser::nameKey(symbol.symbolName);
  const std::uint32_t line = symbol.symbolPosition.line;
  const syntax::DesignUnit* nearest = nullptr;
  std::uint32_t distance = UINT32_MAX;
  for (const auto& item : file) {
    const auto& unit = item.value.designUnit;
    const NameAndTitle head = unitNameAndTitle(unit.value);
    if (parser::nameKey(head.name) != key) continue;
    // The head the cursor stands on is that unit (a body's name denotes its package too).
    if (head.line != 0 && head.line == cursorLine + 1) return unitHeadText(unit.value);
    if (head.title != named->title) continue;
    // The values are unsigned, so the smaller is taken from the larger; the other way round would
    // wrap to a huge distance.
    const std::uint32_t apart = unit.start.line > line ? unit.start.line - line : line - unit.start.line;
    if (apart < distance) {
      distance = apart;
      nearest = &unit.value;
    }
  }
  return nearest ? unitHeadText(*nearest) : std::nullopt;
}

}  // namespace corvane::services

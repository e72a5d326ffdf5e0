/*
 * Decodes the lint section by walking one table that pairs each item's configuration key with its
 * switch word and the LintConfig member it fills. The member pointers let a single loop handle the
 * whole table, and the command-line switches find their fields through the same rows. Decoding
 * stops at the first failure, so a caller gets either a completed LintConfig or one failure, not a
 * half-filled record.
 */
#include "services/config/lint_config.h"

#include "services/config/config_failure.h"

namespace corvane::services {

// The keys are the texts users type, "VariableNotWrtten" and "no-pimary-unit" included.
const std::array<LintItemSpec, 20> kLintItems = {{
    {"DeclaredNotAssigned", "declared-not-assigned", &LintConfig::declaredNotAssigned},
    {"DeclaredNotRead", "declared-not-read", &LintConfig::declaredNotRead},
    {"ReadNotAssigned", "read-not-assigned", &LintConfig::readNotAssigned},
    {"SensitivityListCheck", "sensitivity", &LintConfig::sensitivityListCheck},
    {"ExtraSensitivityListCheck", "extra-sensitivity", &LintConfig::extraSensitivityListCheck},
    {"DuplicateSensitivity", "duplicate-sensitivity", &LintConfig::duplicateSensitivity},
    {"LatchCheck", "latches", &LintConfig::latchCheck},
    {"VariableNotRead", "variable-not-read", &LintConfig::variableNotRead},
    {"VariableNotWrtten", "variable-not-written", &LintConfig::variableNotWritten},
    {"PortNotRead", "port-not-read", &LintConfig::portNotRead},
    {"PortNotWritten", "port-not-written", &LintConfig::portNotWritten},
    {"NoPrimaryUnit", "no-pimary-unit", &LintConfig::noPrimaryUnit},
    {"DuplicateLibraryImport", "duplicate-library-import", &LintConfig::duplicateLibraryImport},
    {"CannotFindLibrary", "cannot-find-library", &LintConfig::cannotFindLibrary},
    {"LibraryNotDeclared", "library-not-declared", &LintConfig::libraryNotDeclared},
    {"DuplicatePackageUsage", "duplicate-package-usage", &LintConfig::duplicatePackageUsage},
    {"DeprecatedPackages", "deprecated-packages", &LintConfig::deprecatedPackages},
    {"ImplicitLibraries", "implicit-libs", &LintConfig::implicitLibraries},
    {"DisconnectedPorts", "disconnected-ports", &LintConfig::disconnectedPorts},
    {"IntNoRange", "int-no-range", &LintConfig::intNoRange},
}};

// The keys looked up come from the table and not from the object, so a key of the section that no
// row names raises no failure here.
Decoded<LintConfig> parseLintConfig(const ConfigValue& value, const Location& location) {
  if (value.kind() != ValueKind::Object) return expectedAt("a mapping of lint items", value, location);
  LintConfig config;
  for (const LintItemSpec& spec : kLintItems) {
    auto item = optionalAt<LintItem>(value, spec.configKey, [&](const ConfigValue& itemValue) {
      return parseLintItem(itemValue, extended(location, std::string(spec.configKey)));
    });
    if (const auto* failure = failureOf(item)) return *failure;
    // For the row "LatchCheck" this writes config.latchCheck. An item without a value stays
    // nullopt, which is distinct from an item switched off.
    config.*spec.field = std::get<std::optional<LintItem>>(item);
  }
  // The threshold comes after the items, so when both an item and the threshold are wrong, the
  // item is what gets reported.
  auto threshold = optionalAt<SeverityLevel>(
      value, kThresholdKey,
      [&](const ConfigValue& word) { return parseSeverityWord(word, extended(location, std::string(kThresholdKey))); });
  if (const auto* failure = failureOf(threshold)) return *failure;
  config.threshold = std::get<std::optional<SeverityLevel>>(threshold);
  return config;
}

}  // namespace corvane::services

#pragma once

// The lint section of the configuration: twenty lint items and a threshold.

#include <array>
#include <optional>
#include <string_view>

#include "services/config/lint_item.h"

namespace corvane::services {

struct LintConfig {
  std::optional<LintItem> declaredNotAssigned;
  std::optional<LintItem> declaredNotRead;
  std::optional<LintItem> readNotAssigned;
  std::optional<LintItem> sensitivityListCheck;
  std::optional<LintItem> extraSensitivityListCheck;
  std::optional<LintItem> duplicateSensitivity;
  std::optional<LintItem> latchCheck;
  std::optional<LintItem> variableNotRead;
  std::optional<LintItem> variableNotWritten;
  std::optional<LintItem> portNotRead;
  std::optional<LintItem> portNotWritten;
  std::optional<LintItem> noPrimaryUnit;
  std::optional<LintItem> duplicateLibraryImport;
  std::optional<LintItem> cannotFindLibrary;
  std::optional<LintItem> libraryNotDeclared;
  std::optional<LintItem> duplicatePackageUsage;
  std::optional<LintItem> deprecatedPackages;
  std::optional<LintItem> implicitLibraries;
  std::optional<LintItem> disconnectedPorts;
  std::optional<LintItem> intNoRange;
  std::optional<SeverityLevel> threshold;

  bool operator==(const LintConfig&) const = default;
};

// One lint item: the key that sets it in the configuration file, the word of
// its command-line switches, and the field it fills.
struct LintItemSpec {
  std::string_view configKey;
  std::string_view switchWord;
  std::optional<LintItem> LintConfig::*field;
};

// The twenty items in the order the lint section is decoded.
extern const std::array<LintItemSpec, 20> kLintItems;

// The lint section's key of the severity threshold.
inline constexpr std::string_view kThresholdKey = "Threshold";

// Decodes a lint section at the given location; a failure inside it names the item's key.
Decoded<LintConfig> parseLintConfig(const ConfigValue& value, const Location& location);

}  // namespace corvane::services

#pragma once

// The settings of one lint item and the severity words of the configuration file.

#include <optional>

#include "services/config/config_value.h"
#include "services/config/severity.h"

namespace corvane::services {

struct LintItem {
  std::optional<bool> enabled;
  std::optional<SeverityLevel> severity;

  bool operator==(const LintItem&) const = default;
};

// An object with the optional keys "enabled" and "severity", or a boolean as
// the short form of "enabled"; anything else fails.
Decoded<LintItem> parseLintItem(const ConfigValue& value, const Location& location);

// "Info", "Warning", "Critical" or "Error"; anything else fails.
Decoded<SeverityLevel> parseSeverityWord(const ConfigValue& value, const Location& location);

}  // namespace corvane::services

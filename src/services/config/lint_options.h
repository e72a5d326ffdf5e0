#pragma once

// The lint options of the command line, as the option grammar registers
// them: a pair of switches for each lint item ("--enable-<word>",
// "--disable-<word>") and the threshold option ("--level"/"-l" followed by
// "info", "warning", "critical" or "error"). Together they yield a LintConfig.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/config/lint_config.h"

namespace corvane::services {

struct LintSwitch {
  std::string longName;  // without the leading hyphens
  std::optional<LintItem> LintConfig::*field;
  bool enables;
};

// The forty switches in the order of the usage text: for each item, its
// disable switch and then its enable switch. They take no value, have no
// short form and no help text.
const std::vector<LintSwitch>& lintSwitches();

// The threshold option as registered with the option parser.
struct ThresholdOptionSpec {
  std::string_view longName = "level";
  char shortName = 'l';
  std::string_view metavar = "ARG";
  std::string_view help = "Level threshold";
};
inline constexpr ThresholdOptionSpec kLintThresholdOption{};

// "info", "warning", "critical" or "error", exactly; otherwise the message
// "Could not parse severity level threshold".
std::variant<std::string, SeverityLevel> parseSeverityThreshold(std::string_view argument);

}  // namespace corvane::services

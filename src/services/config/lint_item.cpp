/*
 * Decodes a single lint item and the severity word inside it. The item decoder hands its
 * "severity" value to the word decoder with the location extended by that key, and passes the
 * first failure on unchanged.
 */
#include "services/config/lint_item.h"

#include "services/config/config_failure.h"

#include <array>
#include <utility>

namespace corvane::services {

Decoded<SeverityLevel> parseSeverityWord(const ConfigValue& value, const Location& location) {
  static constexpr std::array<std::pair<std::string_view, SeverityLevel>, 4> kWords = {{
      {"Info", SeverityLevel::SeverityInfo},
      {"Warning", SeverityLevel::SeverityWarning},
      {"Critical", SeverityLevel::SeverityCritical},
      {"Error", SeverityLevel::SeverityError},
  }};
  // Another kind of value and an unknown word end in the same failure below. The comparison is
  // exact, so "warning" in lower case fails.
  if (value.kind() == ValueKind::String) {
    for (const auto& [word, level] : kWords) {
      if (value.text() == word) return level;
    }
  }
  return expectedChoiceAt("Info, Warning, Critical or Error", value, location);
}

Decoded<LintItem> parseLintItem(const ConfigValue& value, const Location& location) {
  // The short form false gives {false, nullopt}: the severity stays unset instead of taking a
  // default here.
  if (value.kind() == ValueKind::Boolean) return LintItem{value.asBool(), std::nullopt};
  if (value.kind() != ValueKind::Object)
    return expectedChoiceAt("true, false or a mapping with \"enabled\" and \"severity\"", value, location);

  LintItem item;
  auto enabled = optionalBoolAt(value, "enabled", location);
  if (const auto* failure = failureOf(enabled)) return *failure;
  item.enabled = std::get<std::optional<bool>>(enabled);

  auto severity = optionalAt<SeverityLevel>(
      value, "severity", [&](const ConfigValue& word) { return parseSeverityWord(word, extended(location, "severity")); });
  if (const auto* failure = failureOf(severity)) return *failure;
  item.severity = std::get<std::optional<SeverityLevel>>(severity);
  return item;
}

}  // namespace corvane::services

/*
 * Builds the lint switches of the command line and reads the threshold word. Each switch gets its
 * field by looking its word up in kLintItems, so the words here must match that table while the
 * order is this file's own.
 */
#include "services/config/lint_options.h"

#include <array>
#include <utility>

namespace corvane::services {
namespace {

// The items in the order their switch pairs are listed.
constexpr std::array<std::string_view, 20> kSwitchOrder = {
    "declared-not-assigned", "declared-not-read", "read-not-assigned", "sensitivity",
    "extra-sensitivity", "duplicate-sensitivity", "port-not-read", "port-not-written",
    "latches", "variable-not-read", "variable-not-written", "no-pimary-unit",
    "duplicate-library-import", "cannot-find-library", "library-not-declared", "duplicate-package-usage",
    "deprecated-packages", "implicit-libs", "disconnected-ports", "int-no-range",
};

// The null member pointer marks a word that no row of kLintItems carries; it must not be applied
// to a LintConfig.
std::optional<LintItem> LintConfig::*fieldOfWord(std::string_view word) {
  for (const LintItemSpec& spec : kLintItems) {
    if (spec.switchWord == word) return spec.field;
  }
  return nullptr;
}

}  // namespace

const std::vector<LintSwitch>& lintSwitches() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid.
  static const std::vector<LintSwitch> switches = [] {
    std::vector<LintSwitch> list;
    for (std::string_view word : kSwitchOrder) {
      auto field = fieldOfWord(word);
      list.push_back({"disable-" + std::string(word), field, false});
      list.push_back({"enable-" + std::string(word), field, true});
    }
    return list;
  }();
  return switches;
}

// The accepted words are lower case, unlike those of the configuration file: "Error" yields the
// message here.
std::variant<std::string, SeverityLevel> parseSeverityThreshold(std::string_view argument) {
  static constexpr std::array<std::pair<std::string_view, SeverityLevel>, 4> kWords = {{
      {"info", SeverityLevel::SeverityInfo},
      {"warning", SeverityLevel::SeverityWarning},
      {"critical", SeverityLevel::SeverityCritical},
      {"error", SeverityLevel::SeverityError},
  }};
  for (const auto& [word, level] : kWords) {
    if (argument == word) return level;
  }
  return std::string("Could not parse severity level threshold");
}

}  // namespace corvane::services

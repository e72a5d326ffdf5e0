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

std::optional<LintItem> LintConfig::*fieldOfWord(std::string_view word) {
  for (const LintItemSpec& spec : kLintItems) {
    if (spec.switchWord == word) return spec.field;
  }
  return nullptr;
}

// "--level", "--level=ARG", "-l" or "-lARG".
bool isThresholdOption(std::string_view argument) {
  return argument == "--level" || argument.starts_with("--level=") ||
         (argument.starts_with("-l") && !argument.starts_with("--"));
}

std::string invalidOption(const std::string& argument) { return "Invalid option `" + argument + "'"; }

}  // namespace

const std::vector<LintSwitch>& lintSwitches() {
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

LintOptionsReader::Status LintOptionsReader::read(const std::vector<std::string>& args, std::size_t index,
                                                  std::size_t& consumed, std::string& error) {
  const std::string& argument = args[index];
  std::string_view view = argument;
  if (isThresholdOption(view)) return readThreshold(args, index, consumed, error);
  if (!view.starts_with("--")) return Status::NotLintOption;
  std::string_view name = view.substr(2);
  for (const LintSwitch& lintSwitch : lintSwitches()) {
    if (lintSwitch.longName != name) continue;
    if ((config_.*lintSwitch.field).has_value()) {
      error = invalidOption(argument);
      return Status::Rejected;
    }
    config_.*lintSwitch.field = LintItem{lintSwitch.enables, std::nullopt};
    consumed = 1;
    return Status::Taken;
  }
  return Status::NotLintOption;
}

LintOptionsReader::Status LintOptionsReader::readThreshold(const std::vector<std::string>& args, std::size_t index,
                                                           std::size_t& consumed, std::string& error) {
  const std::string& argument = args[index];
  std::string writtenName;
  std::optional<std::string> value;
  if (argument.starts_with("--")) {
    std::size_t equals = argument.find('=');
    writtenName = argument.substr(0, equals);
    if (equals != std::string::npos) value = argument.substr(equals + 1);
  } else {
    writtenName = "-l";
    if (argument.size() > 2) value = argument.substr(2);
  }
  consumed = 1;
  if (!value) {
    if (index + 1 >= args.size()) {
      error = "option " + writtenName + ": missing argument";
      return Status::Rejected;
    }
    value = args[index + 1];
    consumed = 2;
  }
  if (thresholdTaken_) {
    error = invalidOption(argument);
    return Status::Rejected;
  }
  auto level = parseSeverityThreshold(*value);
  if (auto* message = std::get_if<std::string>(&level)) {
    error = "option " + writtenName + ": " + *message;
    return Status::Rejected;
  }
  config_.threshold = std::get<SeverityLevel>(level);
  thresholdTaken_ = true;
  return Status::Taken;
}

}  // namespace corvane::services

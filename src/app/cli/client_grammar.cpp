#include "app/cli/client_grammar.h"

#include "app/cli/common_switches.h"
#include "services/config/lint_options.h"

namespace corvane::app {

namespace {

std::optional<std::string> checkSeverityThreshold(std::string_view text) {
  auto level = services::parseSeverityThreshold(text);
  if (const auto* message = std::get_if<std::string>(&level)) return *message;
  return std::nullopt;
}

// At most one switch of the pair, once.
cli::Node switchPair(const std::string& disable, const std::string& enable) {
  return cli::optionalChoice({cli::requiredFlag(0, disable, ""), cli::requiredFlag(0, enable, "")});
}

// The type-checking and linting pairs, the pair of every lint item, then the threshold.
std::vector<cli::Node> lintRpcConfigOptions() {
  std::vector<cli::Node> items = {switchPair("disable-type-checking", "enable-type-checking"),
                                  switchPair("disable-linting", "enable-linting")};
  const std::vector<services::LintSwitch>& switches = services::lintSwitches();
  for (std::size_t i = 0; i + 1 < switches.size(); i += 2)
    items.push_back(switchPair(switches[i].longName, switches[i + 1].longName));
  const services::ThresholdOptionSpec& level = services::kLintThresholdOption;
  items.push_back(cli::option(level.shortName, std::string(level.longName), std::string(level.metavar),
                              std::string(level.help), checkSeverityThreshold));
  return items;
}

const cli::Level& clientLintLevel() {
  static const cli::Level level = [] {
    std::vector<cli::Node> items = lintRpcConfigOptions();
    items.push_back(compactSwitch());
    items.push_back(cli::choice({cli::manyArguments("FILE"),
                                 cli::sequence({cli::requiredFlag(0, "stdin", ""),
                                                cli::requiredOption('f', "filename", "FILE", "")})}));
    return cli::commandLevel("client lint", "Lint", std::move(items));
  }();
  return level;
}

const cli::Level& clientKillLevel() {
  static const cli::Level level = cli::commandLevel("client kill", "Kill the server", {});
  return level;
}

std::optional<bool> pairValue(const cli::ParsedLevel& parsed, const char* disable, const char* enable) {
  if (parsed.hasFlag(disable)) return false;
  if (parsed.hasFlag(enable)) return true;
  return std::nullopt;
}

LintRPCConfig readLintRpcConfig(const cli::ParsedLevel& parsed) {
  LintRPCConfig config{pairValue(parsed, "disable-type-checking", "enable-type-checking"),
                       pairValue(parsed, "disable-linting", "enable-linting"), {}};
  for (const services::LintSwitch& lintSwitch : services::lintSwitches())
    if (parsed.hasFlag(lintSwitch.longName))
      config.lintConfig.*lintSwitch.field = services::LintItem{lintSwitch.enables, std::nullopt};
  if (std::optional<std::string> level = parsed.option(services::kLintThresholdOption.longName))
    config.lintConfig.threshold = std::get<services::SeverityLevel>(services::parseSeverityThreshold(*level));
  return config;
}

ClientLint readClientLint(const cli::ParsedLevel& parsed) {
  LintOpts lintOpts{readLintRpcConfig(parsed), parsed.hasFlag("compact")};
  if (parsed.hasFlag("stdin")) return ClientLint{lintOpts, ClientLintStdIn{parsed.option("filename").value_or("")}};
  return ClientLint{lintOpts, ClientLintFile{parsed.argumentsOf("FILE")}};
}

}  // namespace

const cli::Level& clientLevel() {
  static const cli::Level level = cli::commandLevel(
      "client", "Client",
      {socketOption(), cli::commandChoice("COMMAND", {{"lint", clientLintLevel().description, &clientLintLevel()},
                                                      {"kill", clientKillLevel().description, &clientKillLevel()}})});
  return level;
}

ClientOptions readClientOptions(const cli::ParsedLevel& parsed) {
  if (parsed.commandWord == "kill") return ClientOptions{parsed.option("socket"), ClientKill{}};
  return ClientOptions{parsed.option("socket"), readClientLint(*parsed.command)};
}

}  // namespace corvane::app

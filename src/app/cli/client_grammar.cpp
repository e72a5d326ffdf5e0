/*
 * Describes the command line of `client` as a grammar and turns the words parsed against it into
 * ClientOptions. The two halves meet in strings: the reading functions look up flags, options and
 * arguments by the names the grammar gives them, so a renamed switch must change on both sides.
 * They expect a level that parsed without failure and lean on what the grammar has refused, such
 * as both switches of a pair. The levels are function-local statics because command tables keep
 * pointers to them.
 */
#include "app/cli/client_grammar.h"

#include "app/cli/common_switches.h"
#include "services/config/lint_options.h"

namespace corvane::app {

namespace {

// Returns the message for a rejected value and nothing for an accepted one. The argument parser
// runs it before it stores the option, so readLintRpcConfig finds only values that parse.
std::optional<std::string> checkSeverityThreshold(std::string_view text) {
  auto level = services::parseSeverityThreshold(text);
  if (const auto* message = std::get_if<std::string>(&level)) return *message;
  return std::nullopt;
}

// At most one switch of the pair, once.
cli::Node switchPair(const std::string& disable, const std::string& enable) {
  // Once one branch is claimed the choice looks at no other, and a taken flag is not taken again,
  // so a second switch of the pair is refused even if it repeats the first.
  return cli::optionalChoice({cli::requiredFlag(0, disable, ""), cli::requiredFlag(0, enable, "")});
}

// The type-checking and linting pairs, the pair of every lint item, then the threshold.
std::vector<cli::Node> lintRpcConfigOptions() {
  std::vector<cli::Node> items = {switchPair("disable-type-checking", "enable-type-checking"),
                                  switchPair("disable-linting", "enable-linting")};
  const std::vector<services::LintSwitch>& switches = services::lintSwitches();
  // Relies on the table holding the two switches of an item side by side: entries 0 and 1 make one
  // pair, 2 and 3 the next.
  for (std::size_t i = 0; i + 1 < switches.size(); i += 2)
    items.push_back(switchPair(switches[i].longName, switches[i + 1].longName));
  const services::ThresholdOptionSpec& level = services::kLintThresholdOption;
  items.push_back(cli::option(level.shortName, std::string(level.longName), std::string(level.metavar),
                              std::string(level.help) + ": info, warning, critical or error (accepted; it changes "
                                                        "nothing yet, as every finding is a syntax error)",
                              checkSeverityThreshold));
  return items;
}

const cli::Level& clientLintLevel() {
  static const cli::Level level = [] {
    std::vector<cli::Node> items = lintRpcConfigOptions();
    items.push_back(compactSwitch());
    // Either form excludes the other: after --stdin or -f a FILE word finds no place, and --stdin
    // without -f stops with a `Missing:` message.
    items.push_back(cli::choice({cli::manyArguments("FILE"),
                                 cli::sequence({cli::requiredFlag(0, "stdin", "Lint the text on standard input"),
                                                cli::requiredOption('f', "filename", "FILE",
                                                                    "The file name the text of --stdin is linted as")})}));
    return cli::commandLevel(
        "client lint",
        "Send each FILE (the paths the glob patterns match, relative to the working directory), or the text "
        "on standard input with --stdin, to the running server and print its syntax errors, one per line.",
        std::move(items),
        "Each --enable-ITEM/--disable-ITEM pair switches the lint item ITEM (the key of the\n"
        "configuration's Lint section, such as --enable-latches for LatchCheck) on or off\n"
        "for this run; --enable-linting/--disable-linting and --enable-type-checking/\n"
        "--disable-type-checking switch all lint and all type checks. They are accepted\n"
        "and change nothing yet: the server reports syntax errors only.\n");
  }();
  return level;
}

const cli::Level& clientKillLevel() {
  static const cli::Level level =
      cli::commandLevel("client kill", "Stop the running server; status 1 when none runs on the socket.", {});
  return level;
}

std::optional<bool> pairValue(const cli::ParsedLevel& parsed, const char* disable, const char* enable) {
  // The grammar lets only one of the two through, so the order of the tests does not matter; no
  // value means that neither was typed.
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
  // std::get would throw on a message, but checkSeverityThreshold has already turned such text
  // away.
  if (std::optional<std::string> level = parsed.option(services::kLintThresholdOption.longName))
    config.lintConfig.threshold = std::get<services::SeverityLevel>(services::parseSeverityThreshold(*level));
  return config;
}

ClientLint readClientLint(const cli::ParsedLevel& parsed) {
  LintOpts lintOpts{readLintRpcConfig(parsed), parsed.hasFlag("compact")};
  if (parsed.hasFlag("stdin")) return ClientLint{lintOpts, ClientLintStdIn{parsed.option("filename").value_or("")}};
  // Positional words are kept under their metavar, apart from the options, so the FILE of -f does
  // not show up here.
  return ClientLint{lintOpts, ClientLintFile{parsed.argumentsOf("FILE")}};
}

}  // namespace

const cli::Level& clientLevel() {
  static const cli::Level level = cli::commandLevel(
      "client",
      "Talk to the running server (see `corvane server --help`) on its socket: corvane.sock in the folder of "
      "the configuration file, else in the working directory.",
      {socketOption(), cli::commandChoice("COMMAND", {{"lint", "Lint files through the server", &clientLintLevel()},
                                                      {"kill", "Stop the server", &clientKillLevel()}})});
  return level;
}

ClientOptions readClientOptions(const cli::ParsedLevel& parsed) {
  // Any other word is read as lint, which holds because the table in clientLevel offers just these
  // two.
  if (parsed.commandWord == "kill") return ClientOptions{parsed.option("socket"), ClientKill{}};
  return ClientOptions{parsed.option("socket"), readClientLint(*parsed.command)};
}

}  // namespace corvane::app

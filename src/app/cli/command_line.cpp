#include "app/cli/command_line.h"

#include <algorithm>
#include <cctype>

#include "app/cli/argument_parser.h"
#include "app/cli/help_screen.h"
#include "app/cli/command_grammar.h"

namespace corvane::app {

namespace {

// A configuration file among the files to lint was meant for `--config`, which goes before the
// command word; after `lint`, `-c` asks for the compact form and the file would be linted as VHDL.
std::optional<std::string> configurationFileToLint(const LintOptions& options) {
  for (const std::string& input : options.lintInputs) {
    if (!input.ends_with(".yaml") && !input.ends_with(".yml")) continue;
    return "Invalid argument `" + input + "': lint reads VHDL files, not a configuration file" +
           (options.lintCompact ? " (-c after the command word asks for the compact form)" : "") +
           "; the configuration file goes before the command word `lint' (--config " + input + " lint ...)";
  }
  return std::nullopt;
}

bool namesVhdlFile(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word.ends_with(".vhd") || word.ends_with(".vhdl");
}

// `ctags` takes one pattern: VHDL files after it are the shell's expansion of an unquoted one.
std::optional<std::string> expandedPatternHint(const cli::ParseStop& stop, const std::vector<std::string>& arguments) {
  constexpr std::string_view kRefused = "Invalid argument `";
  if (stop.level->path != "ctags" || !stop.message.starts_with(kRefused)) return std::nullopt;
  if (std::count_if(arguments.begin(), arguments.end(), namesVhdlFile) < 2) return std::nullopt;
  std::string word = stop.message.substr(kRefused.size());
  if (!word.empty()) word.pop_back();  // the closing quote
  if (!namesVhdlFile(word)) return std::nullopt;
  return stop.message + ": ctags takes one INPUT pattern, and the shell expanded an unquoted one into file names; "
                        "quote it ('rtl/**/*.vhd')";
}

CommandLineExit commandLineFailure(const std::string& message, const cli::Level& level, std::string_view programName) {
  return CommandLineExit{message + "\n\n" + cli::helpScreen(level, programName), true, 1};
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments, std::string_view programName) {
  cli::ParseOutcome outcome = cli::parseArguments(topLevel(), arguments);
  if (const auto* parsed = std::get_if<cli::ParsedLevel>(&outcome)) {
    std::optional<Options> options = readOptions(*parsed);
    if (const auto* lint = options ? std::get_if<LintOptions>(&options->command) : nullptr) {
      if (std::optional<std::string> refusal = configurationFileToLint(*lint))
        return commandLineFailure(*refusal, *parsed->command->level, programName);
    }
    return options;
  }
  const auto& stop = std::get<cli::ParseStop>(outcome);
  if (stop.kind == cli::ParseStop::Kind::Help) return CommandLineExit{cli::helpScreen(*stop.level, programName), false, 0};
  std::string message = expandedPatternHint(stop, arguments).value_or(stop.message);
  // The version is a switch, not a command word, which a user may well try first.
  if (stop.level == &topLevel() && !arguments.empty() && arguments.front() == "version")
    message += " (the version is shown by -v or --version)";
  return commandLineFailure(message, *stop.level, programName);
}

}  // namespace corvane::app

#include "app/cli/command_line.h"

#include "app/cli/argument_parser.h"
#include "app/cli/help_screen.h"
#include "app/cli/command_grammar.h"

namespace corvane::app {

CommandLine readCommandLine(const std::vector<std::string>& arguments, std::string_view programName) {
  cli::ParseOutcome outcome = cli::parseArguments(topLevel(), arguments);
  if (const auto* parsed = std::get_if<cli::ParsedLevel>(&outcome)) return readOptions(*parsed);
  const auto& stop = std::get<cli::ParseStop>(outcome);
  std::string help = cli::helpScreen(*stop.level, programName);
  if (stop.kind == cli::ParseStop::Kind::Help) return CommandLineExit{help, false, 0};
  std::string message = stop.message;
  // The version is a switch, not a command word, which a user may well try first.
  if (stop.level == &topLevel() && !arguments.empty() && arguments.front() == "version")
    message += " (the version is shown by -v or --version)";
  return CommandLineExit{message + "\n\n" + help, true, 1};
}

}  // namespace corvane::app

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/dispatcher.h"
#include "app/failures/failure_text.h"
#include "app/failures/reported_failure.h"
#include "app/terminal/standard_output.h"
#include "app/terminal/terminal_output.h"
#include "services/io/terminal_codes.h"

namespace {

std::string programName(const char* argv0) {
  std::string name = argv0 != nullptr ? argv0 : "";
  std::size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name.empty() ? "corvane" : name;
}

// Reads the command line and runs the command. An error text prints as one red line on standard
// output and the program ends with status 1.
int mainAction(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  corvane::app::CommandLine commandLine = corvane::app::readCommandLine(arguments, programName(argv[0]));
  if (const auto* exit = std::get_if<corvane::app::CommandLineExit>(&commandLine)) {
    (exit->toStandardError ? std::cerr : std::cout) << exit->text;
    return exit->status;
  }
  corvane::app::CommandResult result =
      corvane::app::runCommand(std::get<std::optional<corvane::app::Options>>(commandLine));
  if (!result) return 0;
  corvane::app::printColouredLine(std::cout, corvane::app::Colour::Red, *result);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away shows as a failed write, never as a signal that ends the process (and
  // leaves the server's socket behind).
  std::signal(SIGPIPE, SIG_IGN);
  const std::string program = programName(argc > 0 ? argv[0] : nullptr);
  corvane::app::WatchedStandardOutput output;
  int status = 1;
  corvane::services::markTerminalCodesFor(std::cout, STDOUT_FILENO);
  corvane::services::markTerminalCodesFor(std::cerr, STDERR_FILENO);
  // Failures that no command turns into an error text end the program here.
  try {
    status = mainAction(argc, argv);
  } catch (const corvane::app::ReportedFailure&) {
    status = 1;
  } catch (const std::exception& failure) {
    std::cout.flush();
    std::cerr << program << ": " << corvane::app::commandFailureText(failure) << '\n';
    status = 1;
  }
  if (int error = output.finish()) {
    // A reader that took what it wanted and left (`| head -1`) is told nothing: it asked for no more.
    if (error == EPIPE) return 1;
    std::cerr << program << ": standard output: cannot write: " << std::strerror(error) << '\n';
    return 1;
  }
  return status;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/command_options.h"

namespace corvane::app {

// The command line ended the program before any command: help or a parse error.
struct CommandLineExit {
  std::string text;
  bool toStandardError;
  int status;
};

// The options to run (absent for the version request), or the exit the command line asks for.
using CommandLine = std::variant<std::optional<Options>, CommandLineExit>;

// Reads the arguments (the program name excluded). Help goes to standard output with status 0;
// a parse error, followed by the help screen of its level, to standard error with status 1.
CommandLine readCommandLine(const std::vector<std::string>& arguments, std::string_view programName);

}  // namespace corvane::app

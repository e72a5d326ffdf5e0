#pragma once

#include <optional>
#include <string>

#include "app/cli/command_options.h"

namespace corvane::app {

// What a command ends with: nothing on success, else the error text to print.
using CommandResult = std::optional<std::string>;

// Runs the parsed command line: prints the version text for an absent `Options`, else runs the
// chosen command. Failures of the platform that no command turns into an error text are thrown.
CommandResult runCommand(const std::optional<Options>& options);

}  // namespace corvane::app

#pragma once

#include <optional>

#include "app/cli/command_options.h"
#include "app/failures/command_result.h"

namespace corvane::app {

// Runs the parsed command line: prints the version text for an absent `Options`, else runs the
// chosen command. Failures of the platform that no command turns into an error text are thrown.
CommandResult runCommand(const std::optional<Options>& options);

}  // namespace corvane::app

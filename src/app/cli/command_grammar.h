#pragma once

#include <optional>

#include "app/cli/grammar.h"
#include "app/cli/parsed_level.h"
#include "app/cli/command_options.h"

namespace corvane::app {

// The whole command line: the help option, then either the version flag alone or the optional
// configuration file and one command word with its own grammar.
const cli::Level& topLevel();

// The options of a parsed command line; absent when the version flag was given.
std::optional<Options> readOptions(const cli::ParsedLevel& top);

}  // namespace corvane::app

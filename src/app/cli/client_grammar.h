#pragma once

#include "app/cli/grammar.h"
#include "app/cli/parsed_level.h"
#include "app/cli/client_server_options.h"

namespace corvane::app {

// The `client` command: the socket option and the sub-command `lint` or `kill`.
const cli::Level& clientLevel();

ClientOptions readClientOptions(const cli::ParsedLevel& parsed);

}  // namespace corvane::app

#pragma once

#include "app/cli/grammar.h"
#include "app/cli/parsed_level.h"
#include "app/cli/command_options.h"

namespace corvane::app {

// The `rpc` command: the socket option and one of the eight query sub-commands.
const cli::Level& rpcLevel();

RPCOptions readRpcOptions(const cli::ParsedLevel& parsed);

}  // namespace corvane::app

#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/cli/command_options.h"

namespace corvane::app {

// Runs one `rpc` query: reads its inputs (standard input for lint, definitions and completions),
// sends its one request over a new connection to the socket and prints the text of the outcome
// and a line feed. Returns false when that text reports a failure (no reply, an error); for
// `kill`, the server closing the connection after the request is the success and prints "[]".
// Failures to connect, read or write throw.
bool runRpcCommand(const RPCOptions& options, const std::optional<std::string>& configDirectory, std::ostream& out);

}  // namespace corvane::app

#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/cli/client_server_options.h"

namespace corvane::app {

// Runs the `client` command against the server on the socket. `lint` reads every input first (the
// files its patterns match, made absolute, or standard input), then sends one "lint" request per
// input, each over a connection of its own, and prints each finding on a line (compact or full);
// a request that gets no usable answer prints "Error communicating with server" and the run goes
// on. `kill` asks the server to stop and prints nothing. Returns false when some request failed,
// when no file argument was given or when one without wildcards named no file (each argument that
// finds nothing is told on standard error, and the others are linted all the same).
// Failures to read an input or to connect, read or write throw.
bool clientMain(const std::optional<std::string>& socket, const ClientCommand& command,
                const std::optional<std::string>& configDirectory, std::ostream& out);

}  // namespace corvane::app

#pragma once

// The `server` command: serves the JSON-RPC methods on a Unix-domain socket
// while it loads the project, then keeps the index and scope tables current.

#include "app/cli/client_server_options.h"
#include "services/config/config.h"

namespace corvane::app::server {

inline constexpr const char* kDefaultSocketFile = "corvane.sock";

// Runs in the working directory, which is the project directory when a
// configuration file was found (`config` is then its whole decoded content,
// as the language server's project gets it; null without one). Returns
// never: the "kill" method ends the process with status 1; failures of the
// start-up (the log, HOME, the socket path, bind or listen, the project
// parse) throw.
[[noreturn]] void serverMain(const ServerOptions& options, const services::Config* config);

}  // namespace corvane::app::server

#pragma once

// The JSON-RPC methods of the socket server over its state.

#include <memory>
#include <vector>

#include "app/server/rpc_method.h"
#include "app/server/socket_server_state.h"

namespace corvane::app::server {

// The registrations, in this order: "info", "references", "completions",
// "parse", "definitions" by location ("loc"), "definitions" by identifier
// ("ident"), "kill", "lint". Handlers read the state's cells when a call
// arrives; before the project is loaded they find empty tables.
std::vector<MethodRegistration> rpcMethodTable(std::shared_ptr<const SocketServerState> state);

}  // namespace corvane::app::server

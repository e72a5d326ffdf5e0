#pragma once

// One connection of the socket server: one request read, one answer written.

#include <vector>

#include "app/server/rpc_method.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

// Limits that keep one client from holding a connection for ever.
inline constexpr int kIdleLimitSeconds = 60;

// Reads the first JSON value the client sends and writes its answer in one
// piece, with nothing around it. A peer of another user, a connection that
// closes or stays idle for kIdleLimitSeconds before a whole value arrives, and
// bytes that are no JSON value (or one too large or too deeply nested) get no
// answer. Bytes after the value are never read. A failed read or write, or a
// handler's failure, throws.
void serveConnection(const std::vector<MethodRegistration>& table, const FileDescriptor& connection);

}  // namespace corvane::app::server

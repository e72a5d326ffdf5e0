#pragma once

// One connection of the socket server: one request read, one answer written.

#include <chrono>
#include <vector>

#include "app/server/rpc_method.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

// How long the server waits for a client's next bytes, and for a client to take its answer.
inline constexpr std::chrono::milliseconds kIdleLimit = std::chrono::seconds(60);

// Reads the first JSON value the client sends and writes its answer in one
// piece, with nothing around it. A peer of another user, a connection that
// closes or stays idle for `idleLimit` before a whole value arrives, and bytes
// that are no JSON value (or one too large or too deeply nested) get no
// answer. Bytes after the value are never read. A failed read or write
// (a write that makes no progress for `idleLimit` included), or a handler's
// failure, throws.
void serveConnection(const std::vector<MethodRegistration>& table, const FileDescriptor& connection,
                     std::chrono::milliseconds idleLimit = kIdleLimit);

}  // namespace corvane::app::server

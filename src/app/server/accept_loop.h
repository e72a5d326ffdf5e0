#pragma once

// The listening side of the socket server.

#include <memory>
#include <string>
#include <vector>

#include "app/server/rpc_method.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

// Connections served at once; more wait in the listen queue.
inline constexpr int kMaxConnections = 64;

// Accepts connections on `listener` for ever, each served by one of
// kMaxConnections worker threads started here (fewer when the system refuses
// more threads), so at most that many at a time. Accept failures that pass (a
// signal, an aborted connection, descriptors or memory exhausted for the
// moment) are retried after a short back-off; any other failure throws
// services::IoError, and a pool without a single worker std::runtime_error.
[[noreturn]] void acceptConnections(const FileDescriptor& listener, const std::string& path,
                                    std::shared_ptr<const std::vector<MethodRegistration>> table);

}  // namespace corvane::app::server

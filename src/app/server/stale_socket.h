#pragma once

// Clearing the socket path before a server binds it.

#include <chrono>
#include <ostream>
#include <string>

namespace corvane::app::server {

// Prints "Creating socket". When a socket file is at `path` (the link itself,
// never its target) and a server answers there within `wait`, prints "Killing
// existing server", stops it with "kill" and removes the file; when it has not
// ended the connection after `wait`, a line says that the stale socket file is
// removed all the same. What takes the connection and gives no answer within
// `wait` is no server: a line says so, and the file is removed. A socket that refuses the connection is a leftover and is removed
// without a word. Anything else at the path is left alone and throws
// std::runtime_error: the server cannot start there.
void stopRunningServer(const std::string& path, std::ostream& out,
                       std::chrono::milliseconds wait = std::chrono::seconds(5));

}  // namespace corvane::app::server

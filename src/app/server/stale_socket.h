#pragma once

// Clearing the socket path before a server binds it.

#include <ostream>
#include <string>

namespace corvane::app::server {

// Prints "Creating socket". When a socket file is at `path` (the link itself,
// never its target) and a server answers there, prints "Killing existing
// server", stops it with "kill" and removes the file; a socket that refuses the
// connection is a leftover and is removed without a word. Anything else at the path
// is left alone and throws std::runtime_error: the server cannot start there.
void stopRunningServer(const std::string& path, std::ostream& out);

}  // namespace corvane::app::server

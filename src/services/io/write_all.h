#pragma once

#include <string_view>

namespace corvane::services {

// Writes every byte to the descriptor, going on after short writes and interruptions; returns 0,
// or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

// The same over a connected socket; a peer that has gone away gives EPIPE instead of a signal.
int sendAll(int fd, std::string_view bytes);

}  // namespace corvane::services

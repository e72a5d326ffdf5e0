#pragma once

// The words with which the socket server tells of a bound it reaches and of a connection it ends
// for the sake of the others.

#include <cstddef>
#include <string>

#include "app/server/connection.h"

namespace corvane::app::server {

// "64 MiB", "512 KiB": whole units, rounded down.
std::string mibText(std::size_t bytes);
std::string kibText(std::size_t bytes);
// The amount in the largest of MiB, KiB and bytes that it reaches.
std::string amountText(std::size_t bytes);

// One line on standard error for each connection the server ends for the sake of the others,
// naming its client.
void reportClosed(const Connection& connection, const std::string& why);
// The line for a request that is no JSON value (`why`), `bytes` of it read: refused with a parse error.
void reportRefused(const Connection& connection, const std::string& why, std::size_t bytes);

}  // namespace corvane::app::server

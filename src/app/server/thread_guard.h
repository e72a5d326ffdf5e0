#pragma once

// How the socket server's threads end: a failure ends its own thread with one
// line on standard error, and the few failures that leave the server useless
// end the process.

#include <functional>
#include <string>

namespace corvane::app::server {

// The program's name, ": " and the failure's text, as one line on standard error.
void reportFailure(const std::string& failure);

// Runs `body`, reporting whatever it throws.
void runReportingFailures(const std::function<void()>& body);

// Flushes standard output, reports the failure and ends the process with
// status 1 at once, whatever the other threads are doing.
[[noreturn]] void endProcess(const std::string& failure);

}  // namespace corvane::app::server

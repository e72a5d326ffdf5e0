#include "app/server/thread_guard.h"

#include <errno.h>
#include <unistd.h>

#include <exception>
#include <iostream>

namespace corvane::app::server {

void reportFailure(const std::string& failure) {
  const std::string line = std::string(program_invocation_short_name) + ": " + failure + "\n";
  // One write, so that lines of threads failing at once do not interleave. A log whose reader went
  // away or whose disk is full loses the line, and the server goes on.
  ssize_t written;
  do {
    written = ::write(STDERR_FILENO, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
}

void runReportingFailures(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    reportFailure(failure.what());
  } catch (...) {
    reportFailure("unknown failure");
  }
}

void endProcess(const std::string& failure) {
  std::cout.flush();
  reportFailure(failure);
  ::_exit(1);
}

}  // namespace corvane::app::server

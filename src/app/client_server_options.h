#pragma once

#include <optional>
#include <string>

namespace corvane::app {

// The options of the `server` command.
struct ServerOptions {
  std::optional<std::string> socketFile;  // absent: the default socket name
  bool prof = false;                      // profile parsing times
  bool log = false;                       // log file-system notifications
  bool operator==(const ServerOptions&) const = default;
};

}  // namespace corvane::app

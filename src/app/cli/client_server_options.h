#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/config/lint_config.h"

namespace corvane::app {

// The lint switches of `client lint`: carried with the command, never sent to the server.
struct LintRPCConfig {
  std::optional<bool> typeChecking;
  std::optional<bool> linting;
  services::LintConfig lintConfig;
  bool operator==(const LintRPCConfig&) const = default;
};

struct LintOpts {
  LintRPCConfig lintRpcConfig;
  bool compact = false;  // print each finding as the compact line
  bool operator==(const LintOpts&) const = default;
};

struct ClientLintFile {
  std::vector<std::string> files;  // in command-line order; may be empty
  bool operator==(const ClientLintFile&) const = default;
};

struct ClientLintStdIn {
  std::string fileName;  // the name under which standard input is linted
  bool operator==(const ClientLintStdIn&) const = default;
};

using ClientLintInput = std::variant<ClientLintFile, ClientLintStdIn>;

struct ClientLint {
  LintOpts lintOpts;
  ClientLintInput lintInput;
  bool operator==(const ClientLint&) const = default;
};

struct ClientKill {
  bool operator==(const ClientKill&) const = default;
};

using ClientCommand = std::variant<ClientLint, ClientKill>;

// The options of the `client` command.
struct ClientOptions {
  std::optional<std::string> socket;  // absent: the client derives the path itself
  ClientCommand command;
  bool operator==(const ClientOptions&) const = default;
};

// The options of the `server` command.
struct ServerOptions {
  std::optional<std::string> socketFile;  // absent: the default socket name
  bool prof = false;                      // profile parsing times
  bool log = false;                       // log file-system notifications
  bool operator==(const ServerOptions&) const = default;
};

}  // namespace corvane::app

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/client_server_options.h"
#include "app/cli/rpc_query.h"

namespace corvane::app {

struct CTagsOptions {
  std::optional<std::string> tagsInput;  // absent when `--recurse` stands in its place
  std::optional<std::string> tagsOutput;
  std::optional<std::string> tagsKinds;
  bool operator==(const CTagsOptions&) const = default;
};

struct LintOptions {
  std::vector<std::string> lintInputs;  // glob patterns, in command-line order
  bool lintCompact = false;
  bool operator==(const LintOptions&) const = default;
};

struct LSPOptions {
  bool fsLog = false;
  bool lspLog = false;
  bool operator==(const LSPOptions&) const = default;
};

struct RPCOptions {
  std::optional<std::string> rpcSocket;
  RpcQuery rpcAction;
  bool operator==(const RPCOptions&) const = default;
};

struct CheckConfig {
  bool operator==(const CheckConfig&) const = default;
};

// The command chosen by the command word, in the order the command words are listed.
using Command = std::variant<CTagsOptions, LintOptions, ServerOptions, LSPOptions, ClientOptions, RPCOptions,
                             CheckConfig>;

struct Options {
  std::optional<std::string> configFile;
  Command command;
  bool operator==(const Options&) const = default;
};

}  // namespace corvane::app

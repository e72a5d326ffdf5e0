#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace corvane::app {

// A position given on the `rpc` command line: the file as typed, line and column unchecked.
struct Pos {
  std::string file;
  std::int64_t line = 0;
  std::int64_t column = 0;
  bool operator==(const Pos&) const = default;
};

// The query of the `rpc` command, with the arguments its sub-command bound.
struct RpcInfo {
  bool operator==(const RpcInfo&) const = default;
};
struct RpcKill {
  bool operator==(const RpcKill&) const = default;
};
struct RpcLint {
  std::string file;
  bool operator==(const RpcLint&) const = default;
};
struct RpcReferences {
  std::string identifier;
  bool operator==(const RpcReferences&) const = default;
};
struct RpcImpreciseDefs {
  std::string identifier;
  bool operator==(const RpcImpreciseDefs&) const = default;
};
struct RpcCompletions {
  Pos pos;
  bool operator==(const RpcCompletions&) const = default;
};
struct RpcDefinitions {
  Pos pos;
  bool operator==(const RpcDefinitions&) const = default;
};
struct RpcParse {
  std::string file;
  bool operator==(const RpcParse&) const = default;
};

using RpcQuery = std::variant<RpcInfo, RpcKill, RpcLint, RpcReferences, RpcImpreciseDefs, RpcCompletions,
                              RpcDefinitions, RpcParse>;

}  // namespace corvane::app

#pragma once

// Remote calls of the socket protocol: one JSON-RPC 2.0 request per call, its reply read as the
// call's result or as an error.

#include <nlohmann/json_fwd.hpp>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/jsonrpc/rpc_connection.h"
#include "app/jsonrpc/wire_numbers.h"
#include "services/io/io_error.h"
#include "services/json/held_json.h"

namespace corvane::app::jsonrpc {

// The error of a call: the server's error object, or one the client makes itself (code -31999,
// no data) when the reply cannot be used.
struct RemoteError {
  std::int64_t code = 0;
  std::string message;
  services::HeldJson data;
  bool operator==(const RemoteError&) const = default;
};

inline constexpr std::int64_t kClientErrorCode = -31999;

// No reply value arrived: the connection ended first, or what came was no JSON value.
struct ReplyFailure {
  std::string message;
  bool operator==(const ReplyFailure&) const = default;
};

inline constexpr std::string_view kOutOfInputData = "Out of input data";
inline constexpr std::string_view parsingErrorPrefix = "Parsing error: ";
inline constexpr std::string_view rpcErrorPrefix = "RPC error: ";

// The result of a call whose answer carries no value ("kill", "parse").
struct NoResult {
  bool operator==(const NoResult&) const = default;
};

template <class T>
using RequestOutcome = std::variant<ReplyFailure, RemoteError, T>;

// A prepared call: building one sends nothing.
template <class T>
struct RemoteCall {
  std::string method;
  services::HeldJson params;  // by name; not sent when absent or empty
  bool notification = false;                          // sent without an id
  std::function<Decoded<T>(const nlohmann::json&)> readResult;
};

// The request text of a call: compact JSON, members in the order "jsonrpc", "params", "method",
// "id"; the id is 1.
std::string requestText(const std::string& method, const nlohmann::json& params, bool notification);

// The reply's payload: its "result" value, or the server's error object, or the client's own error
// when the reply is no usable response or (for a call with an id) answers another id.
std::variant<RemoteError, nlohmann::json> responsePayload(const nlohmann::json& reply, bool notification);

// The client's error for a result that does not read as the call's result type.
RemoteError wrongResultType(const DecodeFailure& failure);

// Writes a request whole, then reads one reply value: its payload, or why no value arrived.
std::variant<ReplyFailure, RemoteError, services::HeldJson> exchangeRequest(RpcConnection& connection,
                                                                            const std::string& method,
                                                                            const services::HeldJson& params,
                                                                            bool notification);

// Writes the call's request whole, then reads one reply value.
template <class T>
RequestOutcome<T> runRpcRequest(RpcConnection& connection, const RemoteCall<T>& call) {
  auto payload = exchangeRequest(connection, call.method, call.params, call.notification);
  if (auto* failure = std::get_if<ReplyFailure>(&payload)) return std::move(*failure);
  if (auto* error = std::get_if<RemoteError>(&payload)) return std::move(*error);
  if (!call.readResult) return T{};
  Decoded<T> result = call.readResult(*std::get<services::HeldJson>(payload));
  if (auto* failure = std::get_if<DecodeFailure>(&result)) return wrongResultType(*failure);
  return std::move(std::get<T>(result));
}

// Runs a call that any server answers at once ("info"; "kill", answered by the connection's end)
// over `connection`: nothing when the other end then stays silent for `wait`, as no server does.
template <class T>
std::optional<RequestOutcome<T>> runPromptRequest(RpcConnection& connection, const RemoteCall<T>& call,
                                                  std::chrono::milliseconds wait) {
  connection.limitReplyWait(static_cast<int>(wait.count()));
  try {
    return runRpcRequest(connection, call);
  } catch (const services::IoError& failure) {
    if (failure.errorNumber() != ETIMEDOUT) throw;
    return std::nullopt;
  }
}

// Connects to the server's socket, runs the call over that connection and closes it.
template <class T>
RequestOutcome<T> runRemoteCall(const std::string& socketPath, const RemoteCall<T>& call) {
  return connectRpcSocket(socketPath, [&call](RpcConnection& connection) { return runRpcRequest(connection, call); });
}

}  // namespace corvane::app::jsonrpc

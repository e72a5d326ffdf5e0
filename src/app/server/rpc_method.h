#pragma once

// The registrations the socket server answers JSON-RPC calls with: a method
// name, its parameters in order and the handler of the bound values.

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/server/answer_text.h"
#include "services/json/held_json.h"

namespace corvane::app::server {

// A JSON-RPC error object: "data" only when present.
struct RpcError {
  int code = 0;
  std::string message;
  services::HeldJson data;
  bool operator==(const RpcError&) const = default;
};

nlohmann::json rpcErrorToJSON(const RpcError& error);

// One required parameter: its name and the check of its JSON value, which
// gives the decoder's message when the value does not fit. A check that
// decodes the value whole to tell keeps what it decoded in `decoded`, so that
// the handler takes it from there rather than decoding it again. A check that leaves a large
// part of the value out of what it decodes has `take` move that part in once the call binds.
struct ParamSpec {
  std::string_view name;
  std::optional<std::string> (*mismatch)(const nlohmann::json& value, std::any& decoded);
  void (*take)(nlohmann::json& value, std::any& decoded) = nullptr;
};

// The values of a call's parameters, in declared order; each has passed its
// check. Beside each, what its check decoded (empty where it keeps nothing).
struct BoundParams {
  std::vector<const nlohmann::json*> values;
  std::vector<std::any> decoded;
  const nlohmann::json* operator[](std::size_t position) const { return values[position]; }
};

// A result written a piece at a time as the answer is sent, so that it is never whole in memory:
// each call gives the next piece of its compact JSON text, and nothing once the result is whole.
using AnswerPieces = std::function<std::optional<AnswerText>()>;

// A handler's result as JSON, as compact JSON text already written (a result too large to
// build as a JSON value), written as it is sent, or an error answer.
using MethodOutcome = std::variant<RpcError, nlohmann::json, AnswerText, AnswerPieces>;

struct MethodRegistration {
  std::string_view method;
  std::vector<ParamSpec> params;
  std::function<MethodOutcome(const BoundParams&)> handler;
};

// Binds `params` (an object, an array, or nullptr for none) to the declared
// parameters: by name from an object (other members ignored), by position
// from an array (no element may be left over). The first parameter that is
// missing or does not fit ends the binding with its -32602 error. What a bound parameter's `take`
// moves out of `params` is gone from it.
std::variant<RpcError, BoundParams> bindParams(const std::vector<ParamSpec>& declared, nlohmann::json* params);

// Among the registrations of `method`, the one a call with `params` is
// meant for: the first whose first parameter the call names (an object) or
// whose first parameter accepts the first value (an array), else the first
// registered. Nullptr when no registration has that name.
const MethodRegistration* findRegistration(const std::vector<MethodRegistration>& table, std::string_view method,
                                           const nlohmann::json* params);

}  // namespace corvane::app::server

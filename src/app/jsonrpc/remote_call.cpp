#include "app/jsonrpc/remote_call.h"

#include <nlohmann/json.hpp>

#include "app/jsonrpc/json_text.h"
#include "services/json/member_reader.h"

namespace corvane::app::jsonrpc {
namespace {

constexpr std::int64_t kRequestId = 1;
constexpr std::string_view kCannotParse = "Client cannot parse JSON response: ";

RemoteError clientError(std::string message) { return RemoteError{kClientErrorCode, std::move(message), std::nullopt}; }

Decoded<RemoteError> readErrorObject(const nlohmann::json& value) {
  RemoteError error;
  services::MemberReader reader(value, JsonPath(), "JSON-RPC error object");
  reader.required("code", error.code, decodeInt);
  reader.required("message", error.message, services::parseTextField);
  // Any value, null included, is the error's data.
  if (auto data = value.find("data"); data != value.end()) error.data = *data;
  return reader.result(std::move(error));
}

}  // namespace

std::string requestText(const std::string& method, const nlohmann::json& params, bool notification) {
  nlohmann::json request = {{"jsonrpc", "2.0"}, {"method", method}};
  if (!params.empty()) request["params"] = params;
  if (!notification) request["id"] = kRequestId;
  return compactJson(request);
}

std::variant<RemoteError, nlohmann::json> responsePayload(const nlohmann::json& reply, bool notification) {
  if (!reply.is_object())
    return clientError(std::string(kCannotParse) + services::jsonTypeMismatch("JSON-RPC response object", reply));
  std::variant<RemoteError, nlohmann::json> payload;
  if (auto result = reply.find("result"); result != reply.end()) {
    payload = *result;
  } else if (auto error = reply.find("error"); error != reply.end()) {
    Decoded<RemoteError> read = readErrorObject(*error);
    if (auto* failure = std::get_if<DecodeFailure>(&read)) return clientError(std::string(kCannotParse) + failure->message);
    payload = std::get<RemoteError>(std::move(read));
  } else {
    return clientError(std::string(kCannotParse) + services::missingKeyText("error"));
  }
  // A notification has no id to answer, nor has a request the server could not read: its error
  // comes with the id null.
  if (notification) return payload;
  if (std::holds_alternative<RemoteError>(payload) && reply.contains("id") && reply.at("id").is_null()) return payload;
  Decoded<std::int64_t> idValue = services::parseRequiredMember(reply, "id", decodeInt, JsonPath());
  if (auto* failure = std::get_if<DecodeFailure>(&idValue)) return clientError(std::string(kCannotParse) + failure->message);
  if (std::get<std::int64_t>(idValue) != kRequestId)
    return clientError("Invalid response IDs: expected " + std::to_string(kRequestId) + ", received " +
                       std::to_string(std::get<std::int64_t>(idValue)));
  return payload;
}

std::variant<ReplyFailure, RemoteError, services::HeldJson> exchangeRequest(RpcConnection& connection,
                                                                            const std::string& method,
                                                                            const services::HeldJson& params,
                                                                            bool notification) {
  connection.writeAll(requestText(method, params ? *params : nlohmann::json::object(), notification));
  std::optional<nlohmann::json> reply = connection.readReply();
  if (!reply) return ReplyFailure{std::string(kOutOfInputData)};
  auto payload = responsePayload(*reply, notification);
  if (auto* error = std::get_if<RemoteError>(&payload)) return std::move(*error);
  return services::HeldJson(std::get<nlohmann::json>(std::move(payload)));
}

RemoteError wrongResultType(const DecodeFailure& failure) {
  return clientError("Client received wrong result type: " + failure.message);
}

}  // namespace corvane::app::jsonrpc

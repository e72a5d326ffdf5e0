#include "app/jsonrpc/remote_call.h"

#include "app/jsonrpc/json_text.h"
#include "services/json/json_kind.h"

namespace corvane::app::jsonrpc {
namespace {

constexpr std::int64_t kRequestId = 1;
constexpr std::string_view kCannotParse = "Client cannot parse JSON response: ";

RemoteError clientError(std::string message) { return RemoteError{kClientErrorCode, std::move(message), std::nullopt}; }

std::variant<DecodeFailure, RemoteError> readErrorObject(const nlohmann::json& value) {
  if (!value.is_object()) return DecodeFailure{services::jsonTypeMismatch("JSON-RPC error object", value)};
  RemoteError error;
  const nlohmann::json* code = findMember(value, "code");
  if (code == nullptr) return missingKey("code");
  Decoded<std::int64_t> codeValue = decodeInt(*code);
  if (auto* failure = std::get_if<DecodeFailure>(&codeValue)) return std::move(*failure);
  error.code = std::get<std::int64_t>(codeValue);
  const nlohmann::json* message = findMember(value, "message");
  if (message == nullptr) return missingKey("message");
  Decoded<std::string> text = decodeString(*message, "Text");
  if (auto* failure = std::get_if<DecodeFailure>(&text)) return std::move(*failure);
  error.message = std::move(std::get<std::string>(text));
  if (const nlohmann::json* data = findMember(value, "data")) error.data = *data;
  return error;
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
  if (const nlohmann::json* result = findMember(reply, "result")) {
    payload = *result;
  } else if (const nlohmann::json* error = findMember(reply, "error")) {
    auto read = readErrorObject(*error);
    if (auto* failure = std::get_if<DecodeFailure>(&read)) return clientError(std::string(kCannotParse) + failure->message);
    payload = std::get<RemoteError>(std::move(read));
  } else {
    return clientError(std::string(kCannotParse) + missingKey("error").message);
  }
  // A notification has no id to answer.
  if (notification) return payload;
  const nlohmann::json* id = findMember(reply, "id");
  if (id == nullptr) return clientError(std::string(kCannotParse) + missingKey("id").message);
  Decoded<std::int64_t> idValue = decodeInt(*id);
  if (auto* failure = std::get_if<DecodeFailure>(&idValue)) return clientError(std::string(kCannotParse) + failure->message);
  if (std::get<std::int64_t>(idValue) != kRequestId)
    return clientError("Invalid response IDs: expected " + std::to_string(kRequestId) + ", received " +
                       std::to_string(std::get<std::int64_t>(idValue)));
  return payload;
}

RemoteError wrongResultType(const DecodeFailure& failure) {
  return clientError("Client received wrong result type: " + failure.message);
}

}  // namespace corvane::app::jsonrpc

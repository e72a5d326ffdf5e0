/*
 * Each function here pairs a method name with its params object, a notification flag and the
 * decoder for the answer. Calls without arguments are constants that are built once and handed out
 * by reference; the others are built anew from their arguments.
 */
#include "app/jsonrpc/remote_methods.h"

#include <nlohmann/json.hpp>

#include "app/jsonrpc/answer_records.h"
#include "app/jsonrpc/rpc_names.h"
#include "services/json/json_kind.h"

namespace corvane::app::jsonrpc {
namespace {

Decoded<NoResult> emptyArrayResult(const nlohmann::json& value) {
  if (!value.is_array()) return DecodeFailure{services::jsonTypeMismatch("()", value), {}};
  // empty() also holds for null and `{}`, so the array check has to come first: `[]` decodes,
  // while `[1]` fails here.
  if (!value.empty()) return DecodeFailure{"Expected an empty array", {}};
  return NoResult{};
}

nlohmann::json oneParam(std::string_view name, nlohmann::json value) {
  nlohmann::json params = nlohmann::json::object();
  params[std::string(name)] = std::move(value);
  return params;
}

}  // namespace

const RemoteCall<ServerInfo>& infoRequest() {
  // Initialised on the first call, even when threads race for it, and kept until the program
  // exits, so the reference stays valid for callers.
  static const RemoteCall<ServerInfo> call{std::string(methodInfo), nlohmann::json::object(), false, serverInfoFromJSON};
  return call;
}

const RemoteCall<NoResult>& killRequest() {
  // The true flag marks the notification; with no answer to decode, the decoder is null.
  static const RemoteCall<NoResult> call{std::string(methodKill), nlohmann::json::object(), true, nullptr};
  return call;
}

RemoteCall<std::vector<services::Lint>> lintRequest(const std::string& contents, const std::string& filePath) {
  nlohmann::json params = oneParam(paramContents, contents);
  params[std::string(paramFilepath)] = filePath;
  return {std::string(methodLint), std::move(params), false, lintsFromJSON};
}

RemoteCall<nlohmann::json> referencesRequest(const std::string& identifier) {
  return {std::string(methodReferences), oneParam(paramIdent, identifier), false, locListFromJSON};
}

RemoteCall<nlohmann::json> definitionsByIdentRequest(const std::string& identifier) {
  return {std::string(methodDefinitions), oneParam(paramIdent, identifier), false, locListFromJSON};
}

RemoteCall<nlohmann::json> completionsRequest(const nlohmann::json& location) {
  return {std::string(methodCompletions), oneParam(paramLoc, location), false, completionListFromJSON};
}

RemoteCall<nlohmann::json> definitionsByLocationRequest(const nlohmann::json& location) {
  return {std::string(methodDefinitions), oneParam(paramLoc, location), false, locListFromJSON};
}

RemoteCall<NoResult> parseRequest(const std::string& filePath) {
  // The path goes under `file` here, whereas lintRequest sends its path under `filepath`.
  return {std::string(methodParse), oneParam(paramFile, filePath), false, emptyArrayResult};
}

}  // namespace corvane::app::jsonrpc

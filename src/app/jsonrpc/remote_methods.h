#pragma once

// One prepared call per remote method.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "app/jsonrpc/remote_call.h"
#include "app/jsonrpc/wire_records.h"

namespace corvane::app::jsonrpc {

const RemoteCall<ServerInfo>& infoRequest();
// Sent as a notification; its answer, if any, is not read as a result.
const RemoteCall<NoResult>& killRequest();
RemoteCall<std::vector<services::Lint>> lintRequest(const std::string& contents, const std::string& filePath);
// The lists of locations and completions are kept as checked JSON arrays (answer_records.h).
RemoteCall<nlohmann::json> referencesRequest(const std::string& identifier);
RemoteCall<nlohmann::json> definitionsByIdentRequest(const std::string& identifier);
RemoteCall<nlohmann::json> completionsRequest(const nlohmann::json& location);
RemoteCall<nlohmann::json> definitionsByLocationRequest(const nlohmann::json& location);
// The answer must be the empty array.
RemoteCall<NoResult> parseRequest(const std::string& filePath);

}  // namespace corvane::app::jsonrpc

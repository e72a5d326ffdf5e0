#pragma once

// The records that travel on the socket, with their JSON forms: lint findings (the answer of
// "lint") and the server information (the answer of "info"). Each record is one object with one
// member per field, named as the field; readers find members by name and ignore others.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "app/jsonrpc/wire_numbers.h"
#include "services/lint/lint_record.h"

namespace corvane::app::jsonrpc {

struct ServerInfo {
  std::int64_t indexedPackages = 0;
  std::int64_t indexedPackageBodys = 0;  // spelled so on the wire
  std::int64_t indexedEntities = 0;
  std::int32_t processPID = 0;
  bool operator==(const ServerInfo&) const = default;
};

// The file path's bytes that are not valid UTF-8 become U+FFFD.
nlohmann::json lintToJSON(const services::Lint& lint);
nlohmann::json lintsToJSON(const std::vector<services::Lint>& lints);
nlohmann::json serverInfoToJSON(const ServerInfo& info);

// The fields are read in declaration order; the first that is missing ("key \"line\" not
// present") or does not decode ends the reading with its failure.
Decoded<services::Lint> lintFromJSON(const nlohmann::json& value, const JsonPath& path = {});
Decoded<std::vector<services::Lint>> lintsFromJSON(const nlohmann::json& value);
Decoded<ServerInfo> serverInfoFromJSON(const nlohmann::json& value);

}  // namespace corvane::app::jsonrpc

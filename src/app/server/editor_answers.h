#pragma once

// The editor records on the socket: the request location a method reads and
// the lists it answers with.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::app::server {

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations);
nlohmann::json completionsToJSON(const std::vector<services::Completion>& completions);

// The request location, or the decoder's message when the value is none.
std::optional<std::string> requestLocationMismatch(const nlohmann::json& value);
services::RequestLocation requestLocationOf(const nlohmann::json& value);

}  // namespace corvane::app::server

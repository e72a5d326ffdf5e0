#pragma once

// The JSON forms of the editor records the socket methods answer with, kept
// behind their own header: the editor records' JSON decoders clash with the
// configuration's in one translation unit.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::app::server {

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations);

// The request location, or the decoder's message when the value is none.
std::optional<std::string> requestLocationMismatch(const nlohmann::json& value);
services::RequestLocation requestLocationOf(const nlohmann::json& value);

}  // namespace corvane::app::server

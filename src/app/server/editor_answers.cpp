#include "app/server/editor_answers.h"

#include "services/editor/json/completion_json.h"
#include "services/editor/json/loc_json.h"
#include "services/editor/json/request_location_json.h"

namespace corvane::app::server {

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations) { return services::encodeLocList(locations); }

nlohmann::json completionsToJSON(const std::vector<services::Completion>& completions) {
  return services::encodeCompletionList(completions);
}

std::optional<std::string> requestLocationMismatch(const nlohmann::json& value) {
  services::Decoded<services::RequestLocation> location = services::parseRequestLocation(value);
  if (const auto* failure = std::get_if<services::DecodeFailure>(&location)) return failure->message;
  return std::nullopt;
}

services::RequestLocation requestLocationOf(const nlohmann::json& value) {
  return std::get<services::RequestLocation>(services::parseRequestLocation(value));
}

}  // namespace corvane::app::server

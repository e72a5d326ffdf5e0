#include "app/server/editor_answers.h"

#include "services/editor/json/loc_json.h"
#include "services/editor/json/request_location_json.h"

namespace corvane::app::server {

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations) { return services::encodeLocList(locations); }

std::optional<std::string> requestLocationMismatch(const nlohmann::json& value) {
  services::Decoded<services::RequestLocation> location = services::parseRequestLocation(value);
  if (location) return std::nullopt;
  return location.failure().message;
}

services::RequestLocation requestLocationOf(const nlohmann::json& value) {
  return std::move(services::parseRequestLocation(value)).value();
}

}  // namespace corvane::app::server

#include "services/editor/json/loc_json.h"

namespace corvane::services {
namespace {

constexpr std::string_view kLocFName = "locFName";
constexpr std::string_view kLocLine = "locLine";

}  // namespace

Json locToJSON(const Loc& loc) {
  Json object = Json::object();
  object[kLocFName] = jsonText(loc.locFName);
  object[kLocLine] = loc.locLine;
  return object;
}

Json encodeLocList(const std::vector<Loc>& locs) { return buildArrayFromList(locs, locToJSON); }

std::string serializeLoc(const Loc& loc) { return writeJson(locToJSON(loc)); }

std::string serializeLocList(const std::vector<Loc>& locs) { return writeJson(encodeLocList(locs)); }

Decoded<Loc> parseLoc(const Json& value, const JsonPath& path) {
  if (auto failure = expectRecord(value, path)) return *failure;
  auto fileName = parseRequiredMember(value, kLocFName, parseTextField, path);
  if (const auto* failure = failureOf(fileName)) return *failure;
  auto line = parseRequiredMember(value, kLocLine, parseIntField, path);
  if (const auto* failure = failureOf(line)) return *failure;
  return Loc{decodedValue(std::move(fileName)), decodedValue(std::move(line))};
}

Decoded<std::vector<Loc>> parseLocList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseLoc, value, path);
}

}  // namespace corvane::services

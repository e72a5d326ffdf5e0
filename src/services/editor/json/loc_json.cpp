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
  Loc loc;
  MemberReader reader(value, path);
  reader.required(kLocFName, loc.locFName, parseTextField);
  reader.required(kLocLine, loc.locLine, parseIntField);
  return reader.result(std::move(loc));
}

Decoded<std::vector<Loc>> parseLocList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseLoc, value, path);
}

}  // namespace corvane::services

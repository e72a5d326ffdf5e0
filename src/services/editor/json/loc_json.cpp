/*
 * Writes the file name through the text builder that replaces invalid UTF-8, and the line as it
 * stands; a list keeps its order.
 */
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

}  // namespace corvane::services

#pragma once

// Definition locations as JSON: an object of "locFName" and "locLine".

#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/editor/json/json_fields.h"

namespace corvane::services {

Json locToJSON(const Loc& loc);
Json encodeLocList(const std::vector<Loc>& locs);
std::string serializeLoc(const Loc& loc);
std::string serializeLocList(const std::vector<Loc>& locs);
Decoded<Loc> parseLoc(const Json& value, const JsonPath& path = {});
Decoded<std::vector<Loc>> parseLocList(const Json& value, const JsonPath& path = {});

}  // namespace corvane::services

#pragma once

// Definition locations as the socket server writes them: an object of "locFName" and "locLine".

#include <vector>

#include "services/editor/editor_records.h"
#include "services/editor/json/json_fields.h"

namespace corvane::services {

Json locToJSON(const Loc& loc);
Json encodeLocList(const std::vector<Loc>& locs);

}  // namespace corvane::services

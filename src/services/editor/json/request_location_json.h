#pragma once

// Request locations as JSON: an object of "file", "contents", "line" and "column".


#include "services/editor/editor_records.h"
#include "services/editor/json/json_fields.h"

namespace corvane::services {

Json requestLocationToJSON(const RequestLocation& location);
Decoded<RequestLocation> parseRequestLocation(const Json& value, const JsonPath& path = {});

}  // namespace corvane::services

#pragma once

// The answers of the editor queries as the client reads them: lists of definition locations
// ("references", "definitions") and of completion entries ("completions"). Each element is checked
// field by field and kept as an object holding exactly the record's members, ready to print.

#include <nlohmann/json_fwd.hpp>

#include "app/jsonrpc/wire_numbers.h"

namespace corvane::app::jsonrpc {

// Objects of "locFName" (a string) and "locLine" (an integer).
Decoded<nlohmann::json> locListFromJSON(const nlohmann::json& value);

// Objects of "insertionText", "menuText", "kind", "extra" (strings), "detailed" (a string, or
// null when absent) and "kindEnum" (one of the completion kind names).
Decoded<nlohmann::json> completionListFromJSON(const nlohmann::json& value);

}  // namespace corvane::app::jsonrpc

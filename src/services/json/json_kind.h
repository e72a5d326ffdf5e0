#pragma once

// The kinds of JSON values, as decoding failures name them.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "services/decoding/decode_failure.h"

namespace corvane::services {

ValueKind jsonValueKind(const nlohmann::json& value);

// "expected <type>, encountered <kind of value>".
std::string jsonTypeMismatch(std::string_view expectedType, const nlohmann::json& value);

}  // namespace corvane::services

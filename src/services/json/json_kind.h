#pragma once

// The kind names of JSON values in decoding failures.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace corvane::services {

// "Object", "Array", "String", "Number", "Boolean" or "Null".
std::string_view jsonKindName(const nlohmann::json& value);

// "expected <type>, encountered <kind of value>".
std::string jsonTypeMismatch(std::string_view expectedType, const nlohmann::json& value);

}  // namespace corvane::services

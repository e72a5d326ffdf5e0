/*
 * Sorts a JSON value into the kind that failure messages name, and builds the mismatch text from
 * it.
 */
#include "services/json/json_kind.h"

#include <nlohmann/json.hpp>

namespace corvane::services {

ValueKind jsonValueKind(const nlohmann::json& value) {
  if (value.is_object()) return ValueKind::Object;
  if (value.is_array()) return ValueKind::Array;
  if (value.is_string()) return ValueKind::String;
  if (value.is_number()) return ValueKind::Number;
  if (value.is_boolean()) return ValueKind::Boolean;
  // Null is the remainder after the five tests, not a test of its own.
  return ValueKind::Null;
}

std::string jsonTypeMismatch(std::string_view expectedType, const nlohmann::json& value) {
  return typeMismatch(expectedType, jsonValueKind(value));
}

}  // namespace corvane::services

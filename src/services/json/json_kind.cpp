#include "services/json/json_kind.h"

namespace corvane::services {

std::string_view jsonKindName(const nlohmann::json& value) {
  if (value.is_object()) return "Object";
  if (value.is_array()) return "Array";
  if (value.is_string()) return "String";
  if (value.is_number()) return "Number";
  if (value.is_boolean()) return "Boolean";
  return "Null";
}

std::string jsonTypeMismatch(std::string_view expectedType, const nlohmann::json& value) {
  std::string text = "expected ";
  text += expectedType;
  text += ", encountered ";
  text += jsonKindName(value);
  return text;
}

}  // namespace corvane::services

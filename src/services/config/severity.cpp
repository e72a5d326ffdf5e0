#include "services/config/severity.h"

namespace corvane::services {
namespace {

std::string_view jsonKindName(const nlohmann::json& value) {
  if (value.is_object()) return "Object";
  if (value.is_array()) return "Array";
  if (value.is_string()) return "String";
  if (value.is_number()) return "Number";
  if (value.is_boolean()) return "Boolean";
  return "Null";
}

}  // namespace

std::string_view severityName(SeverityLevel level) {
  switch (level) {
    case SeverityLevel::SeverityInfo: return "SeverityInfo";
    case SeverityLevel::SeverityWarning: return "SeverityWarning";
    case SeverityLevel::SeverityCritical: return "SeverityCritical";
    case SeverityLevel::SeverityError: return "SeverityError";
  }
  return "SeverityError";
}

nlohmann::json severityToJSON(SeverityLevel level) { return std::string(severityName(level)); }

std::variant<std::string, SeverityLevel> severityFromJSON(const nlohmann::json& value) {
  if (!value.is_string()) return "expected Text, encountered " + std::string(jsonKindName(value));
  const auto& text = value.get_ref<const std::string&>();
  for (SeverityLevel level : kSeverityLevels) {
    if (text == severityName(level)) return level;
  }
  return "The key \"" + text + "\" was not found";
}

}  // namespace corvane::services

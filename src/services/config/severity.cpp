#include "services/config/severity.h"

#include "services/json/json_kind.h"

namespace corvane::services {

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
  if (!value.is_string()) return jsonTypeMismatch("Text", value);
  const auto& text = value.get_ref<const std::string&>();
  for (SeverityLevel level : kSeverityLevels) {
    if (text == severityName(level)) return level;
  }
  return "The key \"" + text + "\" was not found";
}

}  // namespace corvane::services

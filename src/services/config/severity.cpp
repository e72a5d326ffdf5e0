/*
 * Converts severity levels to and from their full names; the JSON form is that name as a string.
 */
#include "services/config/severity.h"

#include <nlohmann/json.hpp>

#include "services/json/json_decoders.h"

namespace corvane::services {

std::string_view severityName(SeverityLevel level) {
  switch (level) {
    case SeverityLevel::SeverityInfo: return "SeverityInfo";
    case SeverityLevel::SeverityWarning: return "SeverityWarning";
    case SeverityLevel::SeverityCritical: return "SeverityCritical";
    case SeverityLevel::SeverityError: return "SeverityError";
  }
  // Reached only by a value outside the four enumerators.
  return "SeverityError";
}

nlohmann::json severityToJSON(SeverityLevel level) { return std::string(severityName(level)); }

// Searches through severityName, so both directions share one set of names.
std::optional<SeverityLevel> severityFromName(std::string_view name) {
  for (SeverityLevel level : kSeverityLevels) {
    if (name == severityName(level)) return level;
  }
  return std::nullopt;
}

}  // namespace corvane::services

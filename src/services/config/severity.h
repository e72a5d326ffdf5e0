#pragma once

// The four severity levels of lint findings and their JSON form.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::services {

// Declared from the mildest to the gravest; the order is part of the type.
enum class SeverityLevel { SeverityInfo, SeverityWarning, SeverityCritical, SeverityError };

inline constexpr std::array<SeverityLevel, 4> kSeverityLevels = {
    SeverityLevel::SeverityInfo, SeverityLevel::SeverityWarning, SeverityLevel::SeverityCritical,
    SeverityLevel::SeverityError};

// The level's full name, such as "SeverityError".
std::string_view severityName(SeverityLevel level);

// The level whose full name is exactly `name`.
std::optional<SeverityLevel> severityFromName(std::string_view name);

nlohmann::json severityToJSON(SeverityLevel level);

}  // namespace corvane::services

#pragma once

#include <cstdint>
#include <string>

#include "services/config/severity.h"

namespace corvane::services {

// One lint finding.
struct Lint {
  std::string file;
  std::int64_t line = 0;
  std::int64_t column = 0;
  std::string message;
  SeverityLevel severity = SeverityLevel::SeverityError;
  bool operator==(const Lint&) const = default;
};

}  // namespace corvane::services

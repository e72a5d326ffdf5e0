#pragma once

#include <cstdint>
#include <string>

#include "services/config/severity.h"

namespace corvane::app {

// One lint finding.
struct Lint {
  std::string file;
  std::int64_t line = 0;
  std::int64_t column = 0;
  std::string message;
  services::SeverityLevel severity = services::SeverityLevel::SeverityError;
  bool operator==(const Lint&) const = default;
};

}  // namespace corvane::app

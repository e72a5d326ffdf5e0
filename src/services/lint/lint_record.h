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
  // The text the finding is about, on its line: the column where it begins (0: the finding's
  // column) and its length in code points (0: a place rather than a text).
  std::int64_t textColumn = 0;
  std::int64_t textCodePoints = 0;
  bool operator==(const Lint&) const = default;
};

}  // namespace corvane::services

#pragma once

#include <stdexcept>

namespace corvane::app {

// Ends a command whose output has already told what failed: the program exits with status 1 and
// prints nothing more.
class ReportedFailure : public std::runtime_error {
 public:
  ReportedFailure() : std::runtime_error("the command reported a failure") {}
};

}  // namespace corvane::app

#pragma once

#include <optional>
#include <string>

namespace corvane::app {

// What a command ends with: nothing on success, else the error text to print.
using CommandResult = std::optional<std::string>;

}  // namespace corvane::app

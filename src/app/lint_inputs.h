#pragma once

#include <string>
#include <vector>

namespace corvane::app {

// Expands each argument of `lint` as a glob pattern below the working directory: one list of
// paths per pattern, in pattern order, each path written "./" and the path relative to the
// working directory ("/" and the path for a pattern that begins with "/"). A pattern that matches
// nothing gives an empty list.
std::vector<std::vector<std::string>> expandLintInputs(const std::vector<std::string>& patterns);

}  // namespace corvane::app

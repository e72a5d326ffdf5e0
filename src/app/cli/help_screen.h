#pragma once

#include <string>
#include <string_view>

#include "app/cli/grammar.h"

namespace corvane::app::cli {

// The help screen of a level: header, usage line, description, the options that have a help
// text, and the command words with their descriptions; parts separated by blank lines, text
// filled to 80 columns.
std::string helpScreen(const Level& level, std::string_view programName);

}  // namespace corvane::app::cli

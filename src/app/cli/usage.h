#pragma once

#include <string>
#include <vector>

#include "app/cli/grammar.h"

namespace corvane::app::cli {

// The usage form of a grammar node as unbreakable pieces, to be joined by single spaces:
// optional items in brackets, choices as "(a | b)", hidden help left out.
std::vector<std::string> usageTokens(const Node& node);

// The pieces joined by single spaces.
std::string usageText(const Node& node);

// The names of a flag or option as listed in the help screen, such as "-c,--config FILE".
std::string optionListName(const Node& node);

}  // namespace corvane::app::cli

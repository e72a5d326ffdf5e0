#pragma once

#include <string>
#include <string_view>

#include "parser/kernel/error.h"

namespace corvane::parser {

// The text of one item as shown in error messages.
std::string errorItemText(const ErrorItem& item);

// The message of one parse error: one or more lines, each ending in a line feed.
std::string parseErrorText(const ParseError& e);

// The message on one line: every line feed becomes a space.
std::string parseErrorLine(const ParseError& e);


}  // namespace corvane::parser

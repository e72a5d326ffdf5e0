#pragma once

// A declared name as its declaration writes it: the tree keeps an extended identifier's text
// without its backslashes, which a description must give back.

#include <string>
#include <string_view>

namespace corvane::services {

// Whether `name` can only have been written as an extended identifier: it is neither a basic
// identifier nor an operator symbol (of an operator function).
bool extendedName(std::string_view name);

// `name` between backslashes where it is an extended identifier's, else as it is.
std::string writtenName(std::string_view name);

}  // namespace corvane::services
